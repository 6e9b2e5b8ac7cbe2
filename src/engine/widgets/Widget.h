#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

/// A component that works one control of the kit.
class Widget : public Component {
protected:
    /// Throws, naming the node, unless it has the property by which `control` is known.
    void ExpectControl(std::string_view control, const char* property) const;
};

} // namespace plinkary
