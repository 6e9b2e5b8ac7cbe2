/*
 * Passes source, tint, fill and grey on to properties of the node. The source goes by one of two
 * names, so its setter and getter both ask SourceProperty.
 */
#include "engine/widgets/Image.h"

#include "foundation/json/Json.h"

namespace plinkary {

void Image::Awake() {
    ExpectControl("Picture", "color");
}

void Image::SetSource(std::string_view id) {
    GetNode().Set(SourceProperty(), id);
}

std::string Image::GetSource() const {
    return GetNode().Get<std::string>(SourceProperty());
}

void Image::SetColor(Color color) {
    GetNode().Set("color", color);
}

Color Image::GetColor() const {
    return GetNode().Get<Color>("color");
}

void Image::SetFillAmount(float amount) {
    GetNode().Set("fill", amount);
}

float Image::GetFillAmount() const {
    return GetNode().Get<float>("fill");
}

void Image::SetGrey(bool grey) {
    GetNode().Set("grey", grey);
}

// "picture" wins on a node that has both; "source" is also the answer when it has neither.
const char* Image::SourceProperty() const {
    return GetNode().Has("picture") ? "picture" : "source";
}

} // namespace plinkary
