#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

/// A plainer way to ask for a text, without checks. Shown without its `Parameter`, it hides at once.
class StandardInputScreen final : public BaseScreen {
public:
    struct Parameter {
        std::string title;
        std::string placeholder;
        Callback<const std::string&> onSubmit;
        Callback<> onUserCanceled;
    };

    void OnShow(const Param& param) override;

private:
    void Awake() override;

    void OnValueChanged(const std::string& text);
    void UserSubmit();
    void UserCancel();

    Child<Label> _title{this, "frameTitle"};
    Child<TextField> _field{this, "input"};
    Child<Button> _submit{this, "submit"};
    Child<Button> _cancel{this, "close"};
    Parameter _parameter;
};

} // namespace plinkary
