/*
 * Spaces become underscores before the pattern runs, since it would otherwise delete them and join
 * the words.
 */
#include "content/localization/StringExtensions.h"

#include "foundation/text/Regex.h"
#include "foundation/text/Strings.h"

namespace plinkary::StringExtensions {

std::string TrimNonAlphanumeric(std::string_view value) {
    return Regex("[^A-Za-z0-9_]+").Replace(ReplaceAll(Trim(value), " ", "_"), "");
}

} // namespace plinkary::StringExtensions
