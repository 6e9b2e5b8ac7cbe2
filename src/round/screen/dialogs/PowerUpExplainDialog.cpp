/*
 * Finds the power-up's entry in the template's `definitions` by its enum name and shows its name,
 * description and picture.
 */
#include "round/screen/dialogs/PowerUpExplainDialog.h"

#include "foundation/json/Json.h"
#include "round/powerups/PowerUpType.h"

namespace plinkary {

void PowerUpExplainDialog::OnShow(const Param& param) {
    const Json definitions = GetNode().Get<Json>("definitions");
    // A missing parameter counts as TimeBonus; a power-up without an entry changes nothing on the
    // dialog.
    const auto definition = definitions.find(EnumName(param.ValueOr(PowerUpType::TimeBonus)));
    if (definition != definitions.end()) {
        _lblName->SetKey(definition->at("name").get<std::string>());
        _lblDescription->SetKey(definition->at("description").get<std::string>());
        GetNode().Set("picture", definition->at("icon"));
    }
}

} // namespace plinkary
