#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace plinkary {

/// A program that is built beside the running test, until it is stopped or this object goes.
class ChildProcess {
public:
    /// Its standard error joins its output, unless `errorFile` names a file to take it.
    ChildProcess(const std::string& program, std::vector<std::string> arguments,
                 const std::filesystem::path& errorFile = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line of its output without the line break, or nothing at the end of its output.
    std::optional<std::string> ReadLine();
    /// False when it no longer reads.
    bool WriteLine(std::string_view line);
    /// Closes its input, which asks a program that reads commands to end.
    void EndInput();
    /// Returns the exit code, or -1 when a signal ended it. Signal 0 only waits.
    int Stop(int signal);

private:
    pid_t _pid = 0;
    int _input = -1;
    int _output = -1;
};

} // namespace plinkary
