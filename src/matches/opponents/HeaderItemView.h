#pragma once

#include "engine/scene/Child.h"
#include "engine/widgets/Label.h"

namespace plinkary {

/// The heading of a group of friends.
class HeaderItemView final : public Component {
public:
    void Setup(std::string_view header) { _header->SetText(header); }

private:
    Child<Label> _header{this, "friendsHeader"};
};

} // namespace plinkary
