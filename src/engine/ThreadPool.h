#pragma once

#include "foundation/Callback.h"

#include <functional>

/// Worker threads. Work there must not touch the engine, or anything that the main thread may change or destroy.
namespace plinkary::ThreadPool {

/// Runs `work` on a worker and then `onDone` on the main thread. If `work` throws, that is logged instead.
/// What `onDone` captures is kept until the work is over, and released on the main thread.
void Run(std::function<void()> work, Callback<> onDone = {});

/// Runs `work` on a worker that reports nothing back, such as freeing a large value. Neither the frames nor the tests'
/// clock wait for it, though the game's end does.
void RunAside(std::function<void()> work);

bool IsMainThread();
/// For tests: waits until no worker has work.
void WaitForAll();

/// For work that has just dropped a large tree of its own: the workers' heap, whose gaps among what stays the
/// allocator would keep, gives its free pages back to the system. A few milliseconds, so not on the main thread.
void GiveBackFreeMemory();

} // namespace plinkary::ThreadPool
