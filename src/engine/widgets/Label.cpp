/*
 * Writes a text or a key to the node, but reads back "displayText", a property it does not write
 * itself.
 */
#include "engine/widgets/Label.h"

#include "foundation/json/Json.h"

namespace plinkary {

void Label::Awake() {
    ExpectControl("Label", "displayText");
}

void Label::SetText(std::string_view text) {
    GetNode().Set("text", text);
    GetNode().Set("key", "");
}

void Label::SetKey(std::string_view key) {
    GetNode().Set("key", key);
}

std::string Label::GetText() const {
    return GetNode().Get<std::string>("displayText");
}

void Label::SetColor(Color color) {
    GetNode().Set(ColorProperty(), color);
}

Color Label::GetColor() const {
    return GetNode().Get<Color>(ColorProperty());
}

// "textColor" comes first, so on a node with both, "color" is left alone.
const char* Label::ColorProperty() const {
    return GetNode().Has("textColor") ? "textColor" : "color";
}

} // namespace plinkary
