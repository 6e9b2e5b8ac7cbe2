#pragma once

#include "backend/players/LocalCache.h"
#include "engine/routines/Routine.h"
#include "foundation/Callback.h"

#include <memory>
#include <variant>

namespace plinkary {

class StatBlockView;
class Category;
struct Topic;

/// Decides what one statistic block shows, and how it comes in.
class StatBlockHandler {
public:
    virtual ~StatBlockHandler() = default;

    virtual void Handler(StatBlockView& /*view*/) {}
    virtual void OnTap() {}
    /// Runs after the block's own entrance.
    virtual Routine Enter();
};

/// A count, or an average with one decimal.
class AmountHandler final : public StatBlockHandler {
public:
    using Number = std::variant<std::monostate, int, float>;

    explicit AmountHandler(Number number) : _number(number) {}

    void Handler(StatBlockView& view) override;
    /// "XXXX" for anything but a number.
    static std::string DisplayNumber(const Number& value);

private:
    Number _number;
};

/// A share from 0 to 1, whose gauge fills as the block comes in.
class RatioHandler final : public StatBlockHandler {
public:
    explicit RatioHandler(float percent) : _percent(percent) {}

    void Handler(StatBlockView& view) override;
    Routine Enter() override;
    static void UpdatePercent(StatBlockView& view, float value);
    /// "07%" for 0.07: truncated, with at least two digits.
    static std::string PercentText(float value);
    /// A full gauge takes this long; a smaller one less.
    static Seconds FillTime(float percent) { return Seconds(1.5 * percent); }

private:
    float _percent;
    Handle<StatBlockView> _view;
};

/// The category that the player scores best in, with its topic's picture.
class TopicBlockHandler final : public StatBlockHandler {
public:
    TopicBlockHandler(std::shared_ptr<const Category> category, std::shared_ptr<const Topic> topic)
        : _categoryDb(std::move(category)), _topic(std::move(topic)) {}

    void Handler(StatBlockView& view) override;

private:
    std::shared_ptr<const Category> _categoryDb;
    std::shared_ptr<const Topic> _topic;
};

/// Another player, whose profile a tap opens. Without one the block reads "Null" and takes no taps.
class OpponentBlockHandler final : public StatBlockHandler {
public:
    OpponentBlockHandler() = default;
    OpponentBlockHandler(UserInfoPtr userInfo, Callback<const std::string&> openProfile)
        : _userInfo(std::move(userInfo)), _openProfile(std::move(openProfile)) {}

    void Handler(StatBlockView& view) override;
    void OnTap() override;

private:
    UserInfoPtr _userInfo;
    Callback<const std::string&> _openProfile;
};

} // namespace plinkary
