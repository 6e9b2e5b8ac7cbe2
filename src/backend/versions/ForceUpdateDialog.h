#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/screens/AnimatedScreen.h"

namespace plinkary {

class PVGameDatabase;

/// Sends the player to the app's store page. It cannot be closed.
class ForceUpdateDialog final : public AnimatedScreen {
public:
    void OnSetup(const Param& param) override;
    void OnBack() override {}

private:
    void Awake() override;

    void OnClickUpdate();

    Inject<PVGameDatabase> _database{this};
    Child<Label> _titleText{this, "title"};
    Child<Label> _bodyText{this, "body"};
    Child<Button> _button{this, "update"};
};

} // namespace plinkary
