#pragma once

#include "foundation/Callback.h"

#include <functional>

/// Worker threads. Work there must not touch the engine, or anything that the main thread may change or destroy.
namespace plinkary::ThreadPool {

/// Runs `work` on a worker and then `onDone` on the main thread. If `work` throws, that is logged instead.
/// What `onDone` captures is kept until the work is over, and released on the main thread.
void Run(std::function<void()> work, Callback<> onDone = {});

bool IsMainThread();

} // namespace plinkary::ThreadPool
