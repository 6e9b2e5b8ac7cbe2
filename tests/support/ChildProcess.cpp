/*
 * Starts a program from the folder of the running executable and exchanges lines with it through
 * two pipes, one for its input and one for its output. Reading blocks until a line or the end of
 * the output arrives. Stopping also collects the exit status and clears the process id, so the
 * destructor can stop again without harm.
 */
#include "support/ChildProcess.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plinkary {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           const std::filesystem::path& errorFile) {
    // A child that dies while we write to it must fail the write, not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    // A test at /build/tests that asks for "tool" starts /build/tool, whatever the working
    // directory is.
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    // `argv` points into these strings, so `arguments` must not change from here until the spawn.
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int input[2];
    int output[2];
    // With O_CLOEXEC the child keeps only the copies made by dup2. A later child that inherited a
    // write end would keep the pipe from ever reporting its end.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
        throw std::runtime_error("Cannot make pipes for " + program);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    if (errorFile.empty()) {
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0600);
    }
    const int spawned = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies. If this process kept the write end of the output, `ReadLine`
    // would never see the end.
    close(input[0]);
    close(output[1]);
    _input = input[1];
    _output = output[0];
    if (spawned != 0) {
        _pid = 0;
        throw std::runtime_error("Cannot start " + std::string(argv[0]));
    }
}

ChildProcess::~ChildProcess() {
    Stop(SIGKILL);
    close(_input);
    close(_output);
}

// Reads byte by byte, so nothing after the line break is taken from the pipe and no buffer is
// needed between calls. A last line without a break is still returned; an empty line gives an
// empty string, not nothing.
std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    char next = 0;
    while (read(_output, &next, 1) == 1) {
        if (next == '\n') {
            return line;
        }
        line += next;
    }
    return line.empty() ? std::nullopt : std::optional(line);
}

bool ChildProcess::WriteLine(std::string_view line) {
    std::string text(line);
    text += '\n';
    for (std::size_t written = 0; written < text.size();) {
        // A pipe may take only part of the text, so the loop goes on from where the last write
        // ended.
        const ssize_t count = write(_input, text.data() + written, text.size() - written);
        if (count <= 0) {
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    return true;
}

void ChildProcess::EndInput() {
    // The -1 keeps the destructor from closing a descriptor that has since been given the same
    // number.
    close(std::exchange(_input, -1));
}

int ChildProcess::Stop(int signal) {
    int status = 0;
    // Without a process nothing is signalled, as `kill` with pid 0 would reach the test's whole
    // process group. The status then stays 0, so a second call returns 0.
    if (const pid_t pid = std::exchange(_pid, 0)) {
        kill(pid, signal);
        waitpid(pid, &status, 0);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace plinkary
