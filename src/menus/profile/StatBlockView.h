#pragma once

#include "content/images/ImageLoader.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "menus/profile/StatBlockHandlers.h"

namespace plinkary {

/// A picture, or an avatar that loads, over a line.
class StatIconHolder final : public Component {
public:
    Child<Image> imgIcon{this, "imgIcon"};
    Child<ImageLoader> imgLoader{this, "imgLoader"};
    Child<Label> textSubText{this, "textSubText"};
};

/// A number.
class StatAmountHolder final : public Component {
public:
    Child<Label> textNumber{this, "textNumber"};
};

/// A share, with its gauge.
class StatRatioHolder final : public Component {
public:
    Child<Label> textPercent{this, "textPercent"};
    Child<ProgressBar> imgFill{this, "imgFill"};
};

/// One statistic of a profile. It shows nothing of its own: its handler asks for the holder that it fills, which is
/// made then, since a block shows one of the three.
class StatBlockView final : public Component {
public:
    void Setup(std::shared_ptr<StatBlockHandler> handler);
    const std::shared_ptr<StatBlockHandler>& GetHandler() const { return _handler; }
    /// Hides the block until its entrance.
    void TriggerInvisible();
    Routine Enter();
    void OnTap();

    StatIconHolder& IconHolder();
    StatAmountHolder& AmountHolder();
    StatRatioHolder& RatioHolder();

    Child<Button> btnClick{this, "."};

private:
    void Awake() override;

    template <class T>
    T& Holder(Handle<T>& made);

    Child<Node> _holder{this, "holder"};
    Handle<StatIconHolder> _icon;
    Handle<StatAmountHolder> _amount;
    Handle<StatRatioHolder> _ratio;
    std::shared_ptr<StatBlockHandler> _handler;
    Tween _entrance;
};

} // namespace plinkary
