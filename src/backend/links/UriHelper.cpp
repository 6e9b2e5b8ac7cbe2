/*
 * Converts between a link's query text and a map of parameters, with GetParams undoing what
 * JoinParams writes.
 */
#include "backend/links/UriHelper.h"

#include "foundation/text/Encoding.h"
#include "foundation/text/Strings.h"

namespace plinkary {
namespace {

std::string_view ParameterPart(std::string_view uri) {
    for (const std::string_view marker : {"redirect?", "?", "://"}) {
        if (const auto position = uri.find(marker); position != std::string_view::npos) {
            return uri.substr(position + marker.size());
        }
    }
    return uri;
}

} // namespace

LinkParams UriHelper::GetParams(std::string_view uri) {
    LinkParams params;
    for (const std::string& pair : Split(ReplaceAll(ParameterPart(uri), "?", ""), '&')) {
        if (const auto parts = Split(pair, '='); parts.size() == 2) {
            // Plus signs become spaces before decoding, so an encoded plus survives: "a+b%2Bc"
            // gives "a b+c".
            params[parts[0]] = PercentDecode(ReplaceAll(parts[1], "+", " "));
        }
    }
    return params;
}

std::string UriHelper::JoinParams(const LinkParams& params) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : params) {
        pairs.push_back(key + "=" + ReplaceAll(PercentEncode(value), "%20", "+"));
    }
    return Join("&", pairs);
}

} // namespace plinkary
