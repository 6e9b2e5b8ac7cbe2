#pragma once

#include "engine/storage/FailedWrites.h"

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace plinkary {

/// Runs `game` in a copy of this process, which is then killed unless `game` kills it first; what it wrote stays on
/// the disk, and nothing it kept in memory comes back. True when `game` ran to its end.
inline bool RunAndKill(const std::function<void()>& game) {
    FailedWrites::Get().WaitForSyncs();
    // So that the thread of the syncs has let go of its locks, which the fork copies as they are.
    usleep(20'000);
    const pid_t copy = fork();
    if (copy == 0) {
        alarm(10);
        game();
        _exit(0);
    }
    int status = 0;
    waitpid(copy, &status, 0);
    return copy > 0 && WIFEXITED(status);
}

} // namespace plinkary
