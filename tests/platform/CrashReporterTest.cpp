/*
 * Logs through a crash reporter that writes to a file, then reads the file back as one JSON object
 * per line. The second test makes every file operation fail for a while and relies on FailedWrites
 * to bring the kept reports to disk.
 */
#include "engine/Engine.h"
#include "engine/storage/FailedWrites.h"
#include "foundation/files/Files.h"
#include "foundation/files/TemporaryFolder.h"
#include "foundation/json/Json.h"
#include "foundation/text/Strings.h"
#include "platform/sdk/FileCrashReporter.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace plinkary {
namespace {

TEST(CrashReporter, WritesALineForEachReportAndLoggedExceptionAndNeverFillsTheDisk) {
    const Engine engine;
    const TemporaryFolder folder;
    const auto file = folder.Path() / "reports";
    FileCrashReporter reporter(file);

    // This 2 MiB message (2 << 20 bytes) leaves no line: the two read back below come from the
    // later calls.
    reporter.LogException(std::string(2 << 20, 'x'));
    reporter.SetUserId("player-1");
    // The line break must be escaped, or splitting the file at '\n' would cut this report in two.
    reporter.LogException("two\nlines");
    Log::Error("only an error");
    Log::Exception(std::runtime_error("unexpected"));

    const auto lines = Split(Trim(Files::Read(file)), '\n');
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(JsonString(ParseJson(lines[0]), "message"), "two\nlines");
    EXPECT_EQ(JsonString(ParseJson(lines[1]), "user"), "player-1");
    EXPECT_TRUE(TestLog::TakeException("unexpected"));
}

TEST(CrashReporter, AReportTheDiskRefusesIsKeptAndWrittenWhenThereIsRoom) {
    const Engine engine;
    const TemporaryFolder folder;
    const auto file = folder.Path() / "reports";
    FileCrashReporter reporter(file);
    {
        // The fault matches every operation and path until the block ends, so the retry inside it
        // fails too and must neither lose nor reorder the reports.
        const Files::ScopedFault fullDisk([](Files::Operation, const std::filesystem::path&) { return true; }, ENOSPC);
        reporter.LogException("first");
        reporter.LogException("second");
        FailedWrites::Get().Retry();
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    FailedWrites::Get().Retry();
    const auto lines = Split(Trim(Files::Read(file)), '\n');
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(JsonString(ParseJson(lines[0]), "message"), "first");
    EXPECT_EQ(JsonString(ParseJson(lines[1]), "message"), "second");
}

} // namespace
} // namespace plinkary
