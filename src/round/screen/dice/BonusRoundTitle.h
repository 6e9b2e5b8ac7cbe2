#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace plinkary {

/// The banner that names the bonus round's letter and waits for OK.
class BonusRoundTitle final : public Component {
public:
    /// Calls `show` when the banner is in, and `complete` at the first OK.
    void Show(std::string_view message, Callback<> show, Callback<> complete);

private:
    void Awake() override;
    void OnOk();

    Child<Animator> _animator{this, "titleAnimator"};
    Child<Label> _message{this, "bonusMessage"};
    Child<Button> _okButton{this, "ok"};

    Callback<> _show;
    Callback<> _complete;
};

} // namespace plinkary
