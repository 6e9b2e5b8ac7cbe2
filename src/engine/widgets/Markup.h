#pragma once

#include <string>
#include <string_view>

/// The tags of a label with `markup: true`: `<b>`, `<i>`, `<u>`, `<br>`, `<color=#rrggbb>` or `<color=red>`,
/// `<size=50>` or `<size=80%>`, and `<sprite name="coin">` (a picture id, or a name in images/items).
/// Anything else is shown as it is written.
namespace plinkary::Markup {

/// Makes a value, such as a player's name, show literally inside markup.
std::string Escape(std::string_view text);

/// The text without its tags.
std::string ToPlainText(std::string_view markup);

} // namespace plinkary::Markup
