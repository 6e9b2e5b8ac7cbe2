/*
 * Keeps the game's time as an anchor plus the time that has passed on the trusted clock since the
 * anchor was set. Awake starts on a provisional anchor and asks the backend or an HTTP source for
 * the time; an answer goes through UpdateServerTime, which sets the new anchor, records the launch
 * and runs the waiting listeners. Update then recomputes the shared time each frame. The static
 * readers use only that shared state, while the anchor belongs to the component.
 */
#include "core/time/TimeSystem.h"

#include "core/localization/ITextSource.h"
#include "core/saves/GameData.h"
#include "core/time/ITrustedClock.h"
#include "core/time/TimeData.h"
#include "engine/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Preferences.h"
#include "foundation/json/Json.h"
#include "foundation/text/Format.h"
#include "foundation/text/Numbers.h"
#include "foundation/time/DeviceClock.h"
#include "platform/backend/IBackendClient.h"

namespace plinkary {
namespace {

/// Outlives the component, so the time can still be read during a reboot.
struct SharedClock {
    DateTime cloudTimeNow;
    bool wasGotTime = false;
    bool useDeviceTime = false;
};

SharedClock& Shared() {
    return ProcessWide<SharedClock>();
}

// Expects whole milliseconds since the Unix epoch: {"data":{"server_time":86400000}} gives one day
// after it. Unreadable JSON is treated as an empty reply, so it ends in no value just as a missing
// member does.
std::optional<DateTime> ParseBackendTime(std::string_view json) {
    const Json reply = TryParseJson(json).value_or(Json());
    const Json& time = JsonMember(JsonMember(reply, "data"), "server_time");
    return time.is_number_integer() ? std::optional(DateTime::FromUnixMilliseconds(time.get<std::int64_t>()))
                                    : std::nullopt;
}

// This source gives seconds as text, not milliseconds as a number: {"timestamp":"86400"} is the
// same moment, one day after the epoch.
std::optional<DateTime> ParseHttpTime(std::string_view json) {
    const Json reply = TryParseJson(json).value_or(Json());
    const auto seconds = ParseInt64(JsonString(reply, "timestamp"));
    return seconds ? std::optional(DateTime::FromUnixSeconds(*seconds)) : std::nullopt;
}

} // namespace

DateTime TimeSystem::Now() {
    // Dropping the UTC kind changes the label, not the clock reading, so apart from the kind this
    // equals UtcNow.
    return Shared().useDeviceTime ? DeviceClock::Now() : CloudTimeNow().WithKind(DateTimeKind::Unspecified);
}

DateTime TimeSystem::UtcNow() {
    return Shared().useDeviceTime ? DeviceClock::Now() : CloudTimeNow();
}

DateTime TimeSystem::CloudTimeNow() {
    return Shared().cloudTimeNow.WithKind(DateTimeKind::Utc);
}

void TimeSystem::SetCloudTimeNow(DateTime utc) {
    Shared().cloudTimeNow = utc;
}

bool TimeSystem::WasGotTime() {
    return Shared().wasGotTime;
}

void TimeSystem::SetWasGotTime(bool value) {
    Shared().wasGotTime = value;
}

void TimeSystem::SwitchTime() {
    Shared().useDeviceTime = !Shared().useDeviceTime;
    // Stored so that Awake can restore the choice at the next start.
    Preferences::Get().SetInt(KEY_USE_DEVICE_TIME, Shared().useDeviceTime ? 1 : 0);
    LogTime();
}

void TimeSystem::LogTime() {
    Log::Error(Shared().useDeviceTime ? "=> Use Device Time" : "=> Use Server Time");
    // A short date and a long time, as a phone set to US English writes them.
    constexpr std::string_view shortDateLongTime = "M/d/yyyy h:mm:ss tt";
    Log::Error("Now: {}", Now().ToString(shortDateLongTime));
    Log::Error("UTCNow: {}", UtcNow().ToString(shortDateLongTime));
}

void TimeSystem::Awake() {
    Shared().useDeviceTime = Preferences::Get().GetInt(KEY_USE_DEVICE_TIME) == 1;
    // Connected before the time is requested, because the profile may load either before or after
    // the time arrives.
    _gameData->OnProfileDataLoaded.Connect(this, &TimeSystem::LogDaily);
    Log::Info("Start getting time from url : {}", _serverUrl);
    // The empty address makes FetchTimeFromServer choose the backend.
    Initialize("");
}

void TimeSystem::Initialize(std::string serverUrl) {
    _serverUrl = std::move(serverUrl);
    SetWasGotTime(false);
    // A provisional anchor, so the clock already runs while the request is under way. It does not
    // go through UpdateServerTime, which would raise the flag, record the launch and release the
    // listeners too early.
    SetAnchor(TrustedNow());
    FetchTimeFromServer();
}

void TimeSystem::Initialize(DateTime time, bool isFromCloud) {
    if (isFromCloud || !WasGotTime()) {
        UpdateServerTime(time);
    }
}

void TimeSystem::FetchTimeFromServer() {
    if (_serverUrl.empty()) {
        FecthTimeFromBrainCloudServer();
    } else {
        StartCoroutine(GetServerTime(_serverUrl, {this, &TimeSystem::UpdateServerTime}));
    }
}

void TimeSystem::FecthTimeFromBrainCloudServer() {
    // Without a bound and authenticated backend nothing is sent, and the clock goes on from its
    // present anchor.
    if (_backend && _backend->IsAuthenticated()) {
        _backend->ReadServerTime({.onSuccess = {this, &TimeSystem::OnServerTimeReply}});
    }
}

void TimeSystem::OnServerTimeReply(const std::string& json) {
    if (const auto time = ParseBackendTime(json)) {
        UpdateServerTime(*time);
    } else {
        Log::Error("The server's time cannot be read; the clock keeps its anchor");
    }
}

Routine TimeSystem::GetServerTime(std::string url, Callback<DateTime> callback) {
    const HttpResponse response = co_await HttpClient::Get().Fetch({.url = url});
    const auto time = response.IsSuccess() ? ParseHttpTime(response.body) : std::nullopt;
    if (!time) {
        Log::Error("Get server time had been error start using local time for now!!");
    }
    // The callback runs on failure too. When it is UpdateServerTime, the fallback therefore raises
    // the flag and releases the listeners, whereas an unreadable backend reply changes nothing.
    callback(time.value_or(TrustedNow()));
}

void TimeSystem::UpdateServerTime(DateTime time) {
    // The flag comes first: LogDaily tests it, and a listener that calls OnWasGotTime again must
    // run at once instead of joining the list.
    SetWasGotTime(true);
    SetAnchor(time);
    LogDaily();
    // The list is emptied before the loop, so each listener runs once and the loop does not walk a
    // vector that a listener could change.
    for (const Callback<>& action : std::exchange(_listenersOnGetTime, {})) {
        action();
    }
}

void TimeSystem::UpdateDateTimeOffset() {
    // With an anchor of 12:00:00 set when the trusted clock read 11:58:00, a reading of 11:58:30
    // gives 12:00:30. Working from the anchor each time, instead of adding up frames, lets no
    // error build up and covers time without frames.
    SetCloudTimeNow(_anchor + (TrustedNow() - _trustedTimeAtAnchor));
}

void TimeSystem::OnWasGotTime(Callback<> action) {
    if (WasGotTime()) {
        action();
    } else {
        _listenersOnGetTime.push_back(std::move(action));
    }
}

// The two readings are a pair and must change together, or the elapsed time would be wrong. The
// shared time is set here as well, so that LogDaily, called right after, does not record the
// previous frame's time.
void TimeSystem::SetAnchor(DateTime time) {
    _anchor = time;
    _trustedTimeAtAnchor = TrustedNow();
    SetCloudTimeNow(time);
}

DateTime TimeSystem::TrustedNow() const {
    return _trustedClock ? _trustedClock->UtcNow() : DeviceClock::UtcNow();
}

// Once per start-up, as soon as there are both a server time and a profile.
void TimeSystem::LogDaily() {
    // Both the loading of the profile and the arrival of the time lead here, and whichever comes
    // last does the recording. Initialize leaves _isNewLaunch alone, so a later anchor does not
    // count as another launch.
    if (_isNewLaunch && WasGotTime() && _gameData->IsProfileDataLoaded()) {
        const auto launches = _gameData->GetProfileData<TimeData>();
        launches->RecordTime();
        launches->Save();
        _isNewLaunch = false;
    }
}

std::string TimeSystem::DaySuffixText(int day) const {
    return _localizationManager->GetText("Date.day_suffix_" + ToOrdinal(day));
}

std::string TimeSystem::MonthText(int month) const {
    return _localizationManager->GetText(fmt::format("Date.shorten_month_{}", month));
}

// Both log this line, word for word, before they answer: the game has always reported these calls.
std::string TimeSystem::GetLocalizedDaySuffix(int day) const {
    Log::Error("TODO here");
    return DaySuffixText(day);
}

std::string TimeSystem::GetLocalizedMonth(int month) const {
    Log::Error("TODO here");
    return MonthText(month);
}

std::string TimeSystem::FormatLocalizedDate(DateTime time) const {
    // The order of month and day is the language's own, and so is how a day is written: French gives only the first
    // of the month a suffix, not the 21st or 31st. Not through the two above: a date shown in the news is no error.
    const std::string form = time.Day() == 1 ? "Date.day_first" : "Date.day_" + ToOrdinal(time.Day());
    // The day's number first fills its own form; the result then fills "Date.short" as the second
    // argument, after the month.
    const std::string day = Format(_localizationManager->GetText(form), time.Day());
    return Format(_localizationManager->GetText("Date.short"), MonthText(time.Month()), day);
}

} // namespace plinkary
