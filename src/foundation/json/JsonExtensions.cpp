/*
 * Swaps the serializer's quoted marker keys for the backend's spelling and back by replacing text
 * over the whole document, and reads backend text into a target with a JsonError logged and turned
 * into false.
 */
#include "foundation/json/JsonExtensions.h"

#include "foundation/Log.h"
#include "foundation/text/Strings.h"

namespace plinkary::JsonExtensions {
namespace {

struct Marker {
    std::string_view serializer;
    std::string_view backend;
};

// The quotes belong to each pattern, so a longer text that merely contains $type is left alone.
constexpr Marker Markers[] = {{R"("$type")", R"("@type@")"}, {R"("$id")", R"("@id@")"}, {R"("$ref")", R"("@ref@")"}};

} // namespace

std::string ToBraincloudJson(std::string_view json) {
    std::string text(json);
    for (const Marker& marker : Markers) {
        text = ReplaceAll(text, marker.serializer, marker.backend);
    }
    return text;
}

std::string ToDeserializableJson(std::string_view json) {
    std::string text(json);
    for (const Marker& marker : Markers) {
        text = ReplaceAll(text, marker.backend, marker.serializer);
    }
    return text;
}

bool TryRead(const JsonTarget& target, std::string_view json) {
    try {
        target.FromText(ToDeserializableJson(json), setting);
        return true;
    } catch (const JsonError& error) {
        Log::Exception(error);
        return false;
    }
}

} // namespace plinkary::JsonExtensions
