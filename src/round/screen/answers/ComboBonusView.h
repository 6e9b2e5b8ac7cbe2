#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"

namespace plinkary {

/// The points of the combo so far.
class ComboBonusView final : public Component {
public:
    void UpdateContent(int score) { _labelScore->SetText((score != 0 ? "+" : "") + std::to_string(score)); }

private:
    Child<Label> _labelScore{this, "comboScore"};
};

} // namespace plinkary
