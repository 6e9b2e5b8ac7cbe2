#pragma once

#include "support/ChildProcess.h"

namespace plinkary {

/// plinkary-server with these flags, once it has said its first line.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> flags)
        : _process("plinkary-server", std::move(flags)), _firstLine(_process.ReadLine().value_or("")) {}

    const std::string& FirstLine() const { return _firstLine; }
    /// Where it listens, when it has started.
    std::string Address() const { return _firstLine.substr(std::min(_firstLine.find("http"), _firstLine.size())); }
    /// Returns the exit code, or -1 when the signal ended it. Signal 0 only waits.
    int Stop(int signal) { return _process.Stop(signal); }

private:
    ChildProcess _process;
    std::string _firstLine;
};

} // namespace plinkary
