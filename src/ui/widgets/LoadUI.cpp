/*
 * Reads names and options from the button's node at each call and passes them to the UI manager,
 * turning the JSON parameter into a Param first.
 */
#include "ui/widgets/LoadUI.h"

#include "foundation/json/Json.h"
#include "ui/manager/UIManager.h"

namespace plinkary {

namespace {

Param ParamOf(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    // Integers are tested first because is_number accepts them too: 3 becomes an int and 2.5 a
    // float. Null, arrays and objects give an empty Param.
    if (value.is_number_integer()) {
        return value.get<int>();
    }
    return value.is_number() ? Param(value.get<float>()) : Param();
}

} // namespace

void LoadUI::Call() {
    const Node& node = GetNode();
    _uiManager->Show(node.Get<std::string>("uiName"), ParamOf(node.GetOr("param", Json())))
        ->SetAnim(node.GetOr<std::string>("enterAnim", ""), node.GetOr<std::string>("exitAnim", ""));
}

void LoadScene::Call() {
    _uiManager->LoadScene(GetNode().Get<std::string>("sceneName"));
}

} // namespace plinkary
