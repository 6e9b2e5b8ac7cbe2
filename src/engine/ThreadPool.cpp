#include "engine/ThreadPool.h"

#include "engine/Engine.h"

#include <QCoreApplication>

// Under a sanitizer its own allocator stands in for the C library's, whose trimming would walk heaps never set up.
#if defined(__SANITIZE_ADDRESS__)
#define PLINKARY_SANITIZED_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLINKARY_SANITIZED_HEAP
#endif
#endif
#if defined(__GLIBC__) && !defined(PLINKARY_SANITIZED_HEAP)
#define PLINKARY_TRIMS_HEAP
#include <malloc.h>
#endif
#include <QThreadPool>

namespace plinkary {
namespace {

struct Workers final : Owner {
    // Work under way may read services, so it ends before they do.
    Workers() {
        Engine::Get().onQuit.Connect(this, [this] { pool.waitForDone(); });
    }

    QThreadPool pool;
};

bool TryRun(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (...) {
        Log::CurrentException();
        return false;
    }
}

} // namespace

void ThreadPool::Run(std::function<void()> work, Callback<> onDone) {
    Engine& engine = Engine::Get();
    ProcessWide<Workers>().pool.start(
        [&engine, work = std::move(work), onDone = std::move(onDone), busy = engine.BeginRealWork()]() mutable {
            const bool succeeded = TryRun(work);
            engine.Post(Callback<>::Unowned([succeeded, onDone = std::move(onDone)] {
                if (succeeded) {
                    onDone();
                }
            }));
            // Once the result is posted, so that whoever waits for real work finds it.
            busy.reset();
        });
}

void ThreadPool::RunAside(std::function<void()> work) {
    ProcessWide<Workers>().pool.start([work = std::move(work)] { TryRun(work); });
}

void ThreadPool::GiveBackFreeMemory() {
#ifdef PLINKARY_TRIMS_HEAP
    malloc_trim(0);
#endif
}

void ThreadPool::WaitForAll() {
    ProcessWide<Workers>().pool.waitForDone();
}

bool ThreadPool::IsMainThread() {
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace plinkary
