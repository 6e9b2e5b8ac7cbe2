#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "foundation/json/Json.h"

namespace plinkary {

/// The dot of one page.
class SectionBPageIndicator final : public Component {
public:
    void SetVisibility(bool shouldShow) { GetNode().Set("shown", shouldShow); }
};

/// Fills a row with a dot for each page, and lights one of them.
class SectionBPageIndicatorsController final : public Component {
public:
    void Setup(int numOfPages) {
        for (int page = 0; page < numOfPages; ++page) {
            _indicators.emplace_back(&Instantiate<SectionBPageIndicator>(GetNode()));
        }
    }

    void ShowPageIndicator(int pageIndex) {
        for (int page = 0; page < std::ssize(_indicators); ++page) {
            _indicators[page]->SetVisibility(page == pageIndex);
        }
    }

private:
    std::vector<Handle<SectionBPageIndicator>> _indicators;
};

} // namespace plinkary
