#pragma once

#include "analytics/manager/IAnalytic.h"
#include "engine/storage/Folders.h"
#include "foundation/files/Files.h"
#include "foundation/json/Json.h"
#include "platform/analytics/IAnalyticsSink.h"

#include <fmt/format.h>

#include <sstream>
#include <string>
#include <vector>

namespace plinkary {

/// "name key=value key=value", with each value as its text.
inline std::string Describe(std::string_view name, const AnalyticParams& params = {}) {
    // With an empty name the text begins with a space, as in " a=1", and expected strings have to
    // allow for that.
    std::string text(name);
    for (const auto& [key, value] : params) {
        text += fmt::format(" {}={}", key, ValueText(value));
    }
    return text;
}

/// A provider that writes down what it is told, and can be made to fail.
class RecordingAnalytic final : public IAnalytic {
public:
    std::string GetProviderName() const override { return "recording"; }
    void LogScreen(const std::string& sceneName) override { Note("screen " + sceneName); }
    void LogEvent(const std::string& eventName) override { Note(eventName); }
    void LogEvent(const std::string& eventName, const std::string& paramName, const AnalyticValue& value) override {
        // Wrapped as a map of one entry, so it reads the same as a custom event with one
        // parameter, but lastParams stays as it was.
        Note(Describe(eventName, {{paramName, value}}));
    }
    void LogCustomEvent(const std::string& eventName, const AnalyticParams& eventData) override {
        Note(Describe(eventName, eventData));
        // Comes after Note, so a call that fails leaves the earlier parameters in place. Custom
        // events alone set this field.
        lastParams = eventData;
    }
    void LogSpend(const std::string& id, float amount) override { Note(fmt::format("spend {} {}", id, amount)); }
    void LogEarn(const std::string& id, float amount) override { Note(fmt::format("earn {} {}", id, amount)); }
    // The price in dollars, the user and both flags are dropped, so a test cannot check them
    // through this class. Whole amounts print without decimals: 0.99 gives "0.99" and 1 gives "1".
    void LogPurchaseEvent(const std::string& productID, float price, float, const std::string& currency,
                          const std::string&, bool, bool) override {
        Note(fmt::format("purchase {} {} {}", productID, price, currency));
    }
    void OnResumeBackground() override { Note("resume"); }
    void SetProperty(const std::string& propertyName, const AnalyticValue& value) override {
        Note(fmt::format("property {}={}", propertyName, ValueText(value)));
    }
    // Keeps the kind and the place only; the two unnamed texts are not recorded.
    void LogShowAds(AdType adType, const std::string& adLocation, const std::string&, const std::string&) override {
        Note(fmt::format("ad {} {}", EnumName(adType), adLocation));
    }

    /// The calls' names only, or those whose name starts with the prefix.
    std::vector<std::string> Names(std::string_view prefix = {}) const {
        std::vector<std::string> names;
        for (const std::string& call : calls) {
            // Cuts at the first space, and takes the whole call when there is none. "Scored
            // Score=12" gives "Scored", while calls written with a leading word give just that
            // word, such as "screen", "property" or "spend".
            const std::string name = call.substr(0, call.find(' '));
            if (name.starts_with(prefix)) {
                names.push_back(name);
            }
        }
        return names;
    }

    std::vector<std::string> calls;
    AnalyticParams lastParams;
    // While set, each reporting method throws and records nothing, which lets a test see whether
    // the manager shields the other providers.
    bool failing = false;

private:
    // The check comes before the append, so the list holds successful calls only.
    void Note(std::string call) {
        if (failing) {
            throw std::runtime_error("provider down");
        }
        calls.push_back(std::move(call));
    }
};

/// A second class, for the manager's one-per-class rule.
class OtherRecordingAnalytic final : public IAnalytic {
public:
    // Borrows the inner recorder, which has to live as long as calls may arrive. Forwarding
    // everything lets a test read the results as plain RecordingAnalytic lines although the
    // manager sees another class.
    explicit OtherRecordingAnalytic(RecordingAnalytic& inner) : _inner(inner) {}
    std::string GetProviderName() const override { return "other"; }
    void LogScreen(const std::string& name) override { _inner.LogScreen(name); }
    void LogEvent(const std::string& name) override { _inner.LogEvent(name); }
    void LogEvent(const std::string& name, const std::string& param, const AnalyticValue& value) override {
        _inner.LogEvent(name, param, value);
    }
    void LogCustomEvent(const std::string& name, const AnalyticParams& data) override {
        _inner.LogCustomEvent(name, data);
    }
    void LogSpend(const std::string& id, float amount) override { _inner.LogSpend(id, amount); }
    void LogEarn(const std::string& id, float amount) override { _inner.LogEarn(id, amount); }
    void LogPurchaseEvent(const std::string& product, float price, float usd, const std::string& currency,
                          const std::string& user, bool offer, bool sale) override {
        _inner.LogPurchaseEvent(product, price, usd, currency, user, offer, sale);
    }
    void OnResumeBackground() override { _inner.OnResumeBackground(); }
    void SetProperty(const std::string& name, const AnalyticValue& value) override { _inner.SetProperty(name, value); }
    void LogShowAds(AdType type, const std::string& at, const std::string& id, const std::string& by) override {
        _inner.LogShowAds(type, at, id, by);
    }

private:
    RecordingAnalytic& _inner;
};

/// Stands in for the services' libraries and writes down each call as "provider operation name parameters".
class RecordingSink final : public IAnalyticsSink {
public:
    void Send(std::string_view provider, std::string_view operation, std::string_view name,
              const AnalyticParams& parameters) override {
        // The name's place is kept even when it is empty, so expected strings have two spaces
        // before the parameters, or one at the end when there are none, as in "mixpanel init ".
        calls.push_back(fmt::format("{} {} {}", provider, operation, Describe(name, parameters)));
    }

    std::vector<std::string> calls;
};

/// What one service was sent through the stand-in's file, by event or property name (else by operation), in order.
inline std::vector<std::string> SentToFile(std::string_view provider, std::string_view prefix = {}) {
    const std::filesystem::path file = Folders::PersistentData() / "analytics.jsonl";
    std::vector<std::string> names;
    // Before the first call there may be no file, which counts as nothing sent.
    if (!std::filesystem::exists(file)) {
        return names;
    }
    std::istringstream lines(Files::Read(file));
    // Each line is a JSON object of its own, so the lines are parsed one at a time and keep the
    // order of sending.
    for (std::string line; std::getline(lines, line);) {
        const Json call = ParseJson(line);
        const std::string name = JsonString(call, "event");
        // The prefix is tested against the event name, never the operation. A call without a name
        // thus passes only when no prefix is asked for: "setAnalyticsCollectionEnabled" shows up
        // for "firebase" alone, but not for "firebase" with "FTUE".
        if (JsonString(call, "provider") == provider && name.starts_with(prefix)) {
            names.push_back(name.empty() ? JsonString(call, "operation") : name);
        }
    }
    return names;
}

} // namespace plinkary
