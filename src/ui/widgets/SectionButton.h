#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Button.h"

namespace plinkary {

/// A button whose template names, in `uiName`, the screen that it stands for.
class SectionButton final : public Component {
public:
    std::string UiName() const { return GetNode().Get<std::string>("uiName"); }

    Child<Button> button{this, "."};
};

} // namespace plinkary
