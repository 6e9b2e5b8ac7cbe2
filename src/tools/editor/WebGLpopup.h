#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/screens/BaseScreen.h"

namespace plinkary {

class EditorManager;

/// The category editor's one popup: a question, the download's progress or a result, as the editor sets it.
class WebGLpopup final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    void OnBack() override;

private:
    void Awake() override;
    void Refresh();

    Inject<EditorManager> _editor{this};
    Child<Label> _title{this, "frameTitle"};
    Child<Label> _content{this, "content"};
    Child<Button> _ok{this, "ok"};
    Child<Button> _cancel{this, "cancel"};
};

} // namespace plinkary
