/*
 * Starts the server from the command line and runs it until SIGINT or SIGTERM. Run fills the
 * options from defaults and flags, checks that the data folder can be written, and hands them to
 * Serve. Serve prepares the process, creates the server and its listener, and waits for a signal.
 * Errors travel as exceptions to main, which prints them and returns a failure status.
 */
#include "foundation/files/Files.h"
#include "server/Server.h"
#include "server/http/HttpListener.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>
#include <sys/stat.h>

namespace plinkary::server {
namespace {

constexpr int defaultPort = 8642;

std::filesystem::path DefaultDataFolder() {
    const auto variable = [](const char* name) -> std::filesystem::path {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    // An unset variable and an empty one both count as missing, and the folder then falls under
    // HOME.
    const auto dataHome = variable("XDG_DATA_HOME");
    return (dataHome.empty() ? variable("HOME") / ".local/share" : dataHome) / "plinkary-server";
}

// Found from the running program, whatever the working directory: a program at /opt/p/bin/server
// gives /opt/p/data/content.
std::filesystem::path ShippedContentFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data/content";
}

/// Call it before starting any thread, so that only `sigwait` ever sees these signals.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// Each connection takes a descriptor, and the usual soft limit of 1,024 would turn players away long before the
/// listener's own limits do.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

void Serve(ServerOptions options, const ListenOptions& listenOptions) {
    // The order matters. Threads inherit the signal mask of the thread that starts them, and files
    // take the umask in force when they are created, so both are set before the server and the
    // listener exist.
    const sigset_t stopSignals = BlockStopSignals();
    RaiseDescriptorLimit();
    // The database stays private even in a folder that is not.
    umask(S_IRWXG | S_IRWXO);
    options.app = BackendApp::FromSettings();
    options.gameServer = GameServerApp::FromSettings();
    const Server server(options);
    // Declared after the server, so it is destroyed first and finishes its requests while the
    // server still exists.
    const HttpListener listener(listenOptions, std::bind_front(&Server::Handle, &server));
    fmt::print("Listening. Join with: ./run --server {}\n", listener.Address());
    // Output to a pipe or file is buffered, so a reader waiting for the address might otherwise
    // see nothing while the server runs.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

int Run(int argc, char** argv) {
    ServerOptions options{.dataFolder = DefaultDataFolder(), .shippedContent = ShippedContentFolder()};
    ListenOptions listen{.port = defaultPort};

    CLI::App flags("The services behind Plinkary Vorn, so that several players can meet.", "plinkary-server");
    flags.add_option("--data-dir", options.dataFolder, "Where the database is kept")->capture_default_str();
    flags.add_option("--content-dir", options.shippedContent, "The files to serve under /content/")
        ->check(CLI::ExistingDirectory);
    flags.add_option("--host", listen.host, "The address to listen on; only loopback without a certificate")
        ->capture_default_str();
    flags.add_option("--port", listen.port, "0 takes any free port")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    auto* certificate = flags.add_option("--certificate", listen.certificate, "A PEM certificate, for https");
    auto* key = flags.add_option("--key", listen.privateKey, "The certificate's PEM private key");
    certificate->needs(key);
    key->needs(certificate);

    try {
        // A request for help arrives as CLI::Success and ends normally. A wrong flag throws
        // another CLI exception, which goes on to main.
        flags.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return flags.exit(help);
    }
    if (const std::string problem = Files::WriteProblem(options.dataFolder); !problem.empty()) {
        throw std::runtime_error(
            fmt::format("Cannot write to the data folder {}: {}", options.dataFolder.string(), problem));
    }
    Serve(std::move(options), listen);
    return EXIT_SUCCESS;
}

} // namespace
} // namespace plinkary::server

int main(int argc, char** argv) {
    try {
        return plinkary::server::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "plinkary-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
