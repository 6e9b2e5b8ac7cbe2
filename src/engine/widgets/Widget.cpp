/*
 * Tells a control's kind by one property alone, so any node that has it passes.
 */
#include "engine/widgets/Widget.h"

namespace plinkary {

void Widget::ExpectControl(std::string_view control, const char* property) const {
    if (!GetNode().Has(property)) {
        throw std::runtime_error(fmt::format("{} is not a {}", GetNode().Path(), control));
    }
}

} // namespace plinkary
