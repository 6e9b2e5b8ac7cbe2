/*
 * Reads query strings into lists of values by name, and adds parameters to existing addresses.
 * Reading splits at the separators before decoding, so an encoded '&' or '=' stays part of its
 * value.
 */
#include "foundation/net/UriExtensions.h"

#include "foundation/text/Encoding.h"
#include "foundation/text/Strings.h"

namespace plinkary::UriExtensions {
namespace {

std::string Unescape(std::string_view text) {
    return ReplaceAll(PercentDecode(text), "+", " ");
}

} // namespace

QueryValues ParseQueryString(std::string_view query) {
    QueryValues values;
    for (const std::string& piece : Split(query, '&')) {
        const std::vector<std::string> parts = Split(piece, '=');
        if (parts.size() < 2) {
            values[""].push_back(Unescape(piece));
            continue;
        }
        // A repeated name adds to the same list: "a=1,2&a=3" gives 1, 2 and 3.
        auto& named = values[Unescape(parts[0])];
        for (std::string& value : Split(Unescape(parts[1]), ',')) {
            named.push_back(std::move(value));
        }
    }
    return values;
}

std::string AddParameter(std::string_view target, std::string_view name, std::string_view value, bool escapeValue) {
    std::string address(target.substr(0, target.find('#')));
    // Must be taken before `address` grows, since its length marks where the fragment starts.
    const std::string_view fragment = target.substr(address.size());
    if (!address.ends_with('?')) {
        // "/p" gains '?', "/p?a=1" gains '&', and "/p?" needs neither.
        address += Contains(address, "?") ? '&' : '?';
    }
    address += PercentEncode(name) + "=" + (escapeValue ? PercentEncode(value) : std::string(value));
    return address.append(fragment);
}

} // namespace plinkary::UriExtensions
