/*
 * Captures log entries that start with one of a few ad prefixes, stamps them with the time and
 * passes them to listeners. The log listener filters first and hands the matches to the main
 * thread, where `Keep` stores and emits them.
 */
#include "monetisation/ads/debug/AdLogReceiver.h"

#include "core/startup/Runner.h"
#include "engine/Engine.h"
#include "engine/widgets/Markup.h"
#include "foundation/time/DeviceClock.h"
#include "platform/ads/StandInAdSdk.h"

namespace plinkary {
namespace {

bool IsAboutAds(std::string_view message) {
    // The first tags have no closing bracket, so "[Ads" matches "[Ads] Reward Failed" and would
    // match a longer tag such as "[AdsX]" too.
    constexpr std::string_view prefixes[] = {"[Ads", "[JAQ", "[Advertisement", StandInAdSdk::logPrefix};
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return message.starts_with(prefix); });
}

} // namespace

AdLogReceiver& AdLogReceiver::Get() {
    return ProcessWide<AdLogReceiver>();
}

void AdLogReceiver::Init() {
    _logs.clear();
    _listener.emplace([this, lifetime = GetLifetime()](const LogEntry& entry) {
        if (IsAboutAds(entry.message)) {
            Runner::CallOnMainThread({lifetime, [this, entry] { Keep(entry); }});
        }
    });
}

void AdLogReceiver::Keep(const LogEntry& entry) {
    const AdLog log{entry.message, entry.type, DeviceClock::Now()};
    _logs.push_back(log);
    _logCallback.Emit(log);
}

void AdLogReceiver::AddListener(const Callback<const AdLog&>& listener) {
    _logCallback.Connect(listener);
    // The backlog goes to the new listener directly, since emitting it would repeat old lines to
    // the others.
    for (const AdLog& log : _logs) {
        listener(log);
    }
}

std::string AdLogReceiver::Print(const AdLog& log) {
    // `exchange` returns the old flag and flips it: the first line printed is cyan, the second
    // lime.
    const char* const color = std::exchange(_isOdd, !_isOdd) ? "lime" : "cyan";
    return fmt::format("<color={}>[{}]</color> {}", color, log.time.ToString("HH:mm:ss"),
                       Markup::Escape(log.condition));
}

} // namespace plinkary
