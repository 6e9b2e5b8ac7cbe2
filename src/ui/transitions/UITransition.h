#pragma once

#include "engine/motion/Ease.h"
#include "ui/manager/UIBuilder.h"

namespace plinkary {

class BaseUI;

/// A named way to move a whole UI in or out. This one only lets a frame pass.
class UITransition {
public:
    explicit UITransition(std::string name) : name(std::move(name)) {}
    virtual ~UITransition() = default;

    virtual Routine Transition(UIBuilderPtr builder, Handle<BaseUI> ui) const;

    const std::string name;
};

/// Slides at an even pace: sideways by the UI's width, up and down by half its height.
class UISlide final : public UITransition {
public:
    enum class Position { None, Center, Right, Left, Top, Bottom };

    UISlide(std::string name, Position from, Position to, Seconds duration = 1s)
        : UITransition(std::move(name)), _from(from), _to(to), _duration(duration) {}

    Routine Transition(UIBuilderPtr builder, Handle<BaseUI> ui) const override;

private:
    Position _from;
    Position _to;
    Seconds _duration;
};

/// Fades between a UI's normal look and an invisible one that may be smaller or lower.
class UIFade final : public UITransition {
public:
    enum class Direction { In, Out };

    struct Settings {
        Direction direction = Direction::In;
        Seconds duration = 0.2s;
        Ease ease = Ease::OutCubic;
        float hiddenScale = 1;
        float hiddenDrop = 0;
    };

    UIFade(std::string name, Settings settings) : UITransition(std::move(name)), _settings(settings) {}

    Routine Transition(UIBuilderPtr builder, Handle<BaseUI> ui) const override;

private:
    void Pose(const BaseUI& ui, float shown) const;

    Settings _settings;
};

} // namespace plinkary
