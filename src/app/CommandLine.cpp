/*
 * Turns the command line into launch options, runs the program with them and maps the outcome to
 * an exit code. Each flag has a parser or a check that rejects a bad value by throwing, so the
 * program's own function starts only with options that passed. When no data folder is given, one
 * is derived from the server's address once parsing is over.
 */
#include "app/CommandLine.h"

#include "foundation/text/Strings.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>

namespace plinkary {

namespace {

constexpr int BadUsage = 2;

// Reading must end exactly at the end of the text, so "390x844" passes while "390x844px" fails. A
// missing or overflowing number fails the stream, and 200x844 is refused for its width.
WindowSize ParseSize(const std::string& text) {
    WindowSize size;
    char separator = 0;
    std::istringstream stream(text);
    stream >> size.width >> separator >> size.height;
    const auto isSensible = [](int length) { return length >= 240 && length <= 4096; };
    if (!stream || !stream.eof() || separator != 'x' || !isSensible(size.width) || !isSensible(size.height)) {
        throw CLI::ValidationError("--size", "expected WxH, each from 240 to 4096, such as 390x844");
    }
    return size;
}

DateTime ParseNow(const std::string& text) {
    const std::optional<DateTime> time = DateTime::TryParse(text);
    if (!time) {
        throw CLI::ValidationError("--now", "expected a time such as 2025-03-12T12:00:00Z");
    }
    // A local time is converted to UTC. Any other keeps its digits and is merely marked as UTC, so
    // noon without a zone means noon UTC.
    return time->Kind() == DateTimeKind::Local ? time->ToUniversalTime() : time->WithKind(DateTimeKind::Utc);
}

std::string ParseCountry(const std::string& text) {
    if (text.size() != 2 || !std::ranges::all_of(text, [](unsigned char c) { return std::isalpha(c); })) {
        throw CLI::ValidationError("--country", "expected two letters, such as US");
    }
    return ToUpper(text);
}

std::string ParseServer(const std::string& text) {
    if (!text.starts_with("https://") && !text.starts_with("http://")) {
        throw CLI::ValidationError("--server", "expected an address that starts with https:// or http://");
    }
    // Drops all trailing slashes, so spellings that differ only in those lead to the same server
    // text and the same default folder.
    return text.substr(0, text.find_last_not_of('/') + 1);
}

std::filesystem::path UserDataHome() {
    // Only an absolute path is accepted; an empty or relative value falls through to HOME.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder == '/') {
        return folder;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share";
    }
    throw std::runtime_error("HOME is not set: choose a folder with --data-dir");
}

/// One folder for each server, so that changing servers never wipes a profile.
std::filesystem::path DefaultDataDir(std::string server) {
    // Works on its own copy of the address. Colons and slashes become underscores, which keeps the
    // result a single folder name.
    std::ranges::replace_if(server, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '-'; }, '_');
    return UserDataHome() / "plinkary-vorn" / (server.empty() ? "local" : server);
}

void AddFlags(CLI::App& app, const Program& program, LaunchOptions& options) {
    const auto add = [&app](const char* flag, const char* value, const char* help, auto& target, auto parse) {
        // Holds a reference to the option's field, so the options must outlive the parsing that
        // calls this.
        const auto read = [&target, parse](const std::string& text) { target = parse(text); };
        return app.add_option_function<std::string>(flag, read, help)->type_name(value);
    };
    add("--data-dir", "DIR", "Where the profile and downloads are kept", options.dataDir, std::identity())
        ->required(program.requiresDataDir);
    add("--server", "URL", "A plinkary-server to play on, instead of the built-in one", options.serverUrl, ParseServer);
    add("--link", "URL", "Open the game with a link, such as a friend's challenge", options.link, std::identity());
    add("--tool", "NAME", "Start a QA configuration instead of the game", options.tool, std::identity());
    app.add_flag("--console", options.console, "Offer the testers' console and the ads overlay");
    app.add_option("--seed", options.seed, "Make every random choice repeatable")->type_name("N");
    app.add_option("--language", options.language, "The device's language")->check(CLI::IsMember({"en", "fr", "es"}));
    add("--country", "CC", "The device's country", options.country, ParseCountry);
    app.add_option("--platform", options.platform, "Which phone the device stands in for")
        ->check(CLI::IsMember({"android", "iphone"}));
    add("--size", "WxH", "The window's size", options.size, ParseSize);
    add("--now", "ISO8601", "What the device's clock reads at launch", options.now, ParseNow);
}

} // namespace

int RunProgram(const Program& program, int argc, char** argv, const std::function<void(const LaunchOptions&)>& run) {
    CLI::App app(program.description, program.name);
    LaunchOptions options;
    AddFlags(app, program, options);
    try {
        app.parse(argc, argv);
        // Has to follow the parsing, because the default depends on the server that was chosen.
        if (options.dataDir.empty()) {
            options.dataDir = DefaultDataDir(options.serverUrl);
        }
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return BadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace plinkary
