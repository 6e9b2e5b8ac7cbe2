#pragma once

#include "engine/motion/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "ui/screens/BaseScreen.h"
#include "ui/toasts/NotificationData.h"

namespace plinkary {

/// A toast: it slides over whatever is on the screen, stays for its time and closes itself.
class Notification : public BaseScreen {
public:
    void OnSetup(const Param& param) override;

protected:
    virtual void Init(const NotificationData& data);

    Child<Image> _icon{this, "toastIcon"};

private:
    void Awake() override;
    void OnTap();
    Routine Show();

    Child<Node> _iconSlot{this, "toastIconSlot"};
    Child<Node> _textSlot{this, "toastTextSlot"};
    Child<Label> _title{this, "toastTitle"};
    Child<Label> _message{this, "toastMessage"};
    Child<Button> _contentButton{this, "toast"};
    Child<Animator> _animator{this, "animator"};
    Seconds _timeToLive = 2s;
    Callback<> _onTap;
};

class NotificationMultiplayer final : public Notification {};
class NotificationReward final : public Notification {};

/// A toast with another player's picture.
class NotificationWithAvatar final : public Notification {
    void Init(const NotificationData& data) override;
};

/// Tells the player that an answer has been given before. It always has its own icon and lasts three seconds.
class NotificationDuplicateAnswer final : public Notification {
public:
    void OnSetup(const Param& param) override;
};

} // namespace plinkary
