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

/// One statistic of a profile. It shows nothing of its own: its handler switches on the holder that it fills.
class StatBlockView final : public Component {
public:
    void Setup(std::shared_ptr<StatBlockHandler> handler);
    const std::shared_ptr<StatBlockHandler>& GetHandler() const { return _handler; }
    /// Hides the block until its entrance.
    void TriggerInvisible();
    Routine Enter();
    void OnTap();

    Child<Node> goIcon{this, "goIcon"};
    Child<Image> imgIcon{this, "imgIcon"};
    Child<ImageLoader> imgLoader{this, "imgLoader"};
    Child<Label> textSubText{this, "textSubText"};
    Child<Button> btnClick{this, "."};
    Child<Node> goAmount{this, "goAmount"};
    Child<Label> textNumber{this, "textNumber"};
    Child<Node> goRatio{this, "goRatio"};
    Child<Label> textPercent{this, "textPercent"};
    Child<ProgressBar> imgFill{this, "imgFill"};

private:
    void Awake() override;

    std::shared_ptr<StatBlockHandler> _handler;
    Tween _entrance;
};

} // namespace plinkary
