#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Child.h"

namespace plinkary {

/// A screen's header, with an animator that has the clips "show" and "hide".
class HeaderController final : public Component {
public:
    void Show() { _animator->SetTrigger("show"); }
    void Hide() { _animator->SetTrigger("hide"); }

private:
    Child<Animator> _animator{this, "animator"};
};

/// What a screen calls from its transitions to bring its header in and out. It goes on the header's item.
class HeaderAnimHandler : public Component {
public:
    virtual void ShowHeaderAnim() { _header->Show(); }
    virtual void HideHeaderAnim() { _header->Hide(); }

private:
    Child<HeaderController> _header{this, "."};
};

} // namespace plinkary
