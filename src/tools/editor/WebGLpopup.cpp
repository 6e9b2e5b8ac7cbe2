#include "tools/editor/WebGLpopup.h"

#include "tools/editor/EditorManager.h"

namespace plinkary {

void WebGLpopup::Awake() {
    _ok->onClick.Connect(this, [this] { _editor->PopupOk(); });
    _cancel->onClick.Connect(this, [this] { _editor->PopupCancel(); });
}

void WebGLpopup::OnSetup(const Param&) {
    _editor->onPopupChanged.Connect(this, &WebGLpopup::Refresh);
    Refresh();
}

void WebGLpopup::OnBack() {
    // Only a question may be backed out of; progress and results wait for their button.
    if (_editor->GetPopup().cancel) {
        _editor->PopupCancel();
    }
}

void WebGLpopup::Refresh() {
    const EditorManager::Popup& popup = _editor->GetPopup();
    if (!popup.visible) {
        // Another content often follows within the frame; only a popup left empty goes.
        StartCoroutine([this]() -> Routine {
            co_await NextFrame();
            if (!_editor->GetPopup().visible) {
                Close();
            }
        });
        return;
    }
    _title->SetText(popup.title);
    _title->SetActive(!popup.title.empty());
    _content->SetText(popup.content);
    _content->SetActive(!popup.content.empty());
    _ok->SetActive(static_cast<bool>(popup.ok));
    _cancel->SetActive(static_cast<bool>(popup.cancel));
}

} // namespace plinkary
