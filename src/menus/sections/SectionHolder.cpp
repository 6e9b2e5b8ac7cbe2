#include "menus/sections/SectionHolder.h"

#include "foundation/json/Json.h"
#include "ui/manager/UIManager.h"
#include "ui/screens/BackgroundScreen.h"

namespace plinkary {

void SectionHolder::OnSetup(const Param&) {
    for (BaseUI* const ui : _uiManager->PresentList()) {
        if (ui != this && !dynamic_cast<BackgroundScreen*>(ui)) {
            ui->Hide();
        }
    }
    _sections.clear();
    for (const std::string& name : GetNode().Get<Json>("uiNames").get<std::vector<std::string>>()) {
        _sections.push_back(_uiManager->Show(name));
    }
}

void SectionHolder::OnHide(const Param&) {
    for (const UIBuilderPtr& section : _sections) {
        if (_uiManager->FindUI(section)) {
            _uiManager->Hide(section);
        } else {
            _uiManager->ForceHide(section);
        }
    }
}

} // namespace plinkary
