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
    StartCoroutine(ShowSections(GetNode().Get<Json>("uiNames").get<std::vector<std::string>>()));
}

// A frame apart: each section is a large template, and together they would hold up one frame twice as long.
Routine SectionHolder::ShowSections(std::vector<std::string> names) {
    for (const std::string& name : names) {
        if (_isHidden) {
            co_return;
        }
        _sections.push_back(_uiManager->Show(name));
        co_await NextFrame();
    }
}

void SectionHolder::OnHide(const Param&) {
    _isHidden = true;
    for (const UIBuilderPtr& section : _sections) {
        if (_uiManager->FindUI(section)) {
            _uiManager->Hide(section);
        } else {
            _uiManager->ForceHide(section);
        }
    }
}

} // namespace plinkary
