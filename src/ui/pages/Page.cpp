#include "ui/pages/Page.h"

namespace plinkary {

Routine Page::Init(Param param) {
    OnSetup(param);
    co_await TransitionEnter();
}

Routine Page::OnPageSelected() {
    co_await NextFrame();
}

Routine Page::TransitionEnter() {
    co_await NextFrame();
}

} // namespace plinkary
