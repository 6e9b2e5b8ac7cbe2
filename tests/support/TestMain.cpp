/*
 * Runs the tests and keeps a copy of what each one logs. The listener in `main` appends entries to
 * a shared vector under a mutex, which is emptied as a test starts. An exception that is still in
 * the vector when the test ends is reported as a failure. A test that expects one must therefore
 * call `TakeException` after it is logged and before the test ends.
 */
#include "support/TestLog.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <mutex>

namespace plinkary {

namespace {

std::mutex entriesMutex;
std::vector<LogEntry> entries;

class UnexpectedExceptionCheck final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        const std::lock_guard lock(entriesMutex);
        entries.clear();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // Goes through a copy, as `Entries` takes the lock itself: holding the mutex here as well
        // would deadlock.
        for (const LogEntry& entry : TestLog::Entries()) {
            if (entry.type == LogType::Exception) {
                ADD_FAILURE() << "Unexpected exception in the log: " << entry.message;
            }
        }
    }
};

} // namespace

std::vector<LogEntry> TestLog::Entries() {
    const std::lock_guard lock(entriesMutex);
    return entries;
}

int TestLog::Count(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(
        Entries(), [text](const LogEntry& entry) { return entry.message.find(text) != std::string::npos; }));
}

bool TestLog::Contains(std::string_view text) {
    return Count(text) > 0;
}

bool TestLog::TakeException(std::string_view text) {
    const std::lock_guard lock(entriesMutex);
    // Erases matching exceptions alone; other entries with the same text can still be counted.
    return 0 < std::erase_if(entries, [text](const LogEntry& entry) {
               return entry.type == LogType::Exception && entry.message.find(text) != std::string::npos;
           });
}

} // namespace plinkary

int main(int argc, char** argv) {
    using namespace plinkary;
    testing::InitGoogleMock(&argc, argv);
    // The list takes ownership of the listener, so nothing deletes it here.
    testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedExceptionCheck);

    Log::SetConsoleThreshold(std::getenv("PLINKARY_TEST_LOG") ? LogType::Info : LogType::Error);
    const LogListener listener([](const LogEntry& entry) {
        const std::lock_guard lock(entriesMutex);
        entries.push_back(entry);
    });
    return RUN_ALL_TESTS();
}
