#pragma once

#include "ui/screens/BaseScreen.h"

namespace plinkary {

/// The menu as one screen: showing it clears the stage and opens the sections, and hiding it closes them.
class SectionHolder final : public BaseScreen {
public:
    void OnSetup(const Param& param) override;
    void OnHide(const Param& param) override;
    void OnBack() override {}

private:
    Routine ShowSections(std::vector<std::string> names);

    Inject<UIManager> _uiManager{this};

    std::vector<UIBuilderPtr> _sections;
    bool _isHidden = false;
};

} // namespace plinkary
