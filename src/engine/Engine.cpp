#include "engine/Engine.h"

#include "engine/injection/Container.h"
#include "engine/qt/Application.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/FontMemory.h"
#include "engine/scene/NodeStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Templates.h"
#include "engine/storage/FailedWrites.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace plinkary {

namespace {

Engine* current = nullptr;

/// Pictures, glyph caches and long lists come and go with screens. Once one such block was freed, the allocator would
/// take the next ones from the heap, whose gaps it seldom gives back; mapped on their own, they go back when freed.
/// Each thread that allocates (the disk's, Qt's picture loader, the workers) would also get a heap of its own, which
/// keeps a few megabytes; they share one instead.
void MapLargeBlocksApart() {
#ifdef __GLIBC__
    constexpr int largeBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_ARENA_MAX, 2);
#endif
}

/// Work that can wait stops once a frame has taken this long: a phone two or three times slower than a desktop then
/// still keeps its frames well within their 16 ms.
constexpr std::chrono::microseconds frameShare{2500};
/// While a copy that someone waits for is on its way: it comes within a few frames, none of them long.
constexpr std::chrono::microseconds hurriedShare{6000};

/// A stall must not make animations jump.
constexpr Seconds longestFrame{1.0 / 3};
constexpr Seconds usualFrame{1.0 / 60};

} // namespace

Engine::Engine() : _frameShare(frameShare) {
    if (current) {
        throw std::logic_error("An engine is already running");
    }
    MapLargeBlocksApart();
    EnsureApplication();
    current = this;
    _scheduler = std::make_unique<Scheduler>();
    _containers = std::make_unique<ContainerRoot>();
    _templates = std::make_unique<Templates>();
    _nodes = std::make_unique<NodeStore>();
    _scenes = std::make_unique<SceneManager>(_nodes->Canvas());
}

Engine::~Engine() {
    _nodes->Notify(&Component::OnApplicationQuit);
    // Before the workers finish, at the quit.
    RememberFonts();
    onQuit.Emit();

    _scheduler->StopAll();
    _scenes->Clear();
    _containers->Clear();
    while (!_processWide.empty()) {
        const auto last = std::move(_processWide.back());
        _processWide.pop_back();
        _processWideByType.erase(last.first);
    }
    _scheduler->StopAll();
    _posted.clear();
    _scenes.reset();
    _nodes->Clear();
    _nodes.reset();
    _templates.reset();
    current = nullptr;
}

Engine& Engine::Get() {
    if (!current) {
        throw std::logic_error("No engine is running");
    }
    return *current;
}

Engine* Engine::TryGet() {
    return current;
}

void Engine::Step(Seconds elapsed) {
    clock.realtime += elapsed;
    if (_suspended) {
        return;
    }
    clock.unscaledDelta = std::min(elapsed, std::exchange(_justResumed, false) ? usualFrame : longestFrame);
    clock.delta = clock.unscaledDelta * clock.timeScale;
    clock.gameTime += clock.delta;
    ++clock.frame;
    if (clock.frame == 1) {
        // Read by the time the start is over; the data folder is chosen before the first frame.
        _nodes->Fonts().Recall(FontMemory::File());
    }
    _frameStart = std::chrono::steady_clock::now();
    _frameShare = frameShare;

    RunPosted();
    onFrameStart.Emit();
    _nodes->Run(&Component::Update);
    _scheduler->Run(FramePhase::Update);
    onAnimate.Emit();
    _nodes->Run(&Component::LateUpdate);
    _scheduler->Run(FramePhase::EndOfFrame);
    _nodes->Run(&Component::OnEndOfFrame);
    onFrameEnd.Emit();
    _nodes->DestroyPending();
    const bool sceneChange = _scenes->HasPending();
    _scenes->ApplyPending();
    _nodes->DeleteBuried();
    // A wider share spreads a screen over frames; stacked on a frame whose own work has already taken the usual share,
    // it made that frame one of the longest (a round's end: the board's teardown, then the rank screen's making). A
    // scene's change stands behind its cover, which shows nothing of a long frame, and whose next screen is waited for.
    const std::chrono::microseconds widened = std::exchange(_frameShare, frameShare);
    _noSpareTime = !sceneChange && FrameTimeLeft() == std::chrono::microseconds{};
    if (!_noSpareTime) {
        _frameShare = widened;
    }
    if (_nodes->Fonts().IsExpecting()) {
        _nodes->Fonts().MakeExpected(FrameTimeLeft());
    }
    if (!_noSpareTime && _templates->IsHurried()) {
        WidenFrameShare(hurriedShare);
    }
    _templates->Incubate(FrameTimeLeft());
}

void Engine::Suspend() {
    SetPaused(true);
}

void Engine::Resume() {
    SetPaused(false);
}

void Engine::SetPaused(bool paused) {
    if (_suspended == paused) {
        return;
    }
    _suspended = paused;
    _justResumed = !paused;
    _nodes->NotifyPause(paused);
    onPause.Emit(paused);
    if (paused) {
        RememberFonts();
        // A hidden game may be ended without a word: what the pause saved goes in place first.
        FailedWrites::Get().WaitForWrites();
    }
}

void Engine::MakeRememberedFontsAhead() {
    _nodes->Fonts().MakeRecalledAhead();
}

// A cache: what goes wrong here only costs the next start its head start.
void Engine::RememberFonts() {
    try {
        _nodes->KeepFontsOfTexts();
        _nodes->Fonts().Remember(FontMemory::File());
    } catch (...) {
        Log::CurrentException();
    }
}

void Engine::Post(Callback<> function) {
    const std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(function));
}

void Engine::RunPosted() {
    std::vector<Callback<>> posted;
    {
        const std::lock_guard lock(_postedMutex);
        posted.swap(_posted);
    }
    for (const auto& function : posted) {
        function();
    }
}

std::chrono::microseconds Engine::FrameTimeLeft() const {
    const auto used =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - _frameStart);
    return std::max(_frameShare - used, std::chrono::microseconds{});
}

std::shared_ptr<void> Engine::BeginRealWork() {
    ++*_realWork;
    return {nullptr, [count = _realWork](void*) {
                --*count;
                // Whoever waits for real work sleeps in the main thread's event loop, which nothing else may wake.
                if (const QCoreApplication* const application = QCoreApplication::instance()) {
                    if (QAbstractEventDispatcher* const events =
                            QAbstractEventDispatcher::instance(application->thread())) {
                        events->wakeUp();
                    }
                }
            }};
}

Node& Engine::Canvas() {
    return _nodes->Canvas();
}

void* Engine::FindOrMake(TypeKey key, std::shared_ptr<void> (*make)()) {
    if (const auto found = _processWideByType.find(key); found != _processWideByType.end()) {
        return found->second;
    }
    auto instance = make();
    _processWide.emplace_back(key, instance);
    return _processWideByType[key] = instance.get();
}

} // namespace plinkary
