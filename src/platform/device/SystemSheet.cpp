#include "platform/device/SystemSheet.h"

#include "engine/window/Input.h"

namespace plinkary {

void SystemSheet::Awake() {
    _close->onClick.Connect(this, &SystemSheet::Close);
    Input::Get().CaptureBack({this, &SystemSheet::OnBack});
}

} // namespace plinkary
