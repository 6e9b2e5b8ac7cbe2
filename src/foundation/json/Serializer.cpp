#include "foundation/json/Serializer.h"

#include "foundation/json/Json.h"

namespace plinkary {

void JsonSource::ToValue(Json& target, const JsonOptions& options) const {
    JsonWriter::Document document{options, {}};
    JsonWriter writer(target, document);
    write(value, writer);
}

std::string JsonSource::ToText(const JsonOptions& options) const {
    Json json;
    ToValue(json, options);
    return DumpJson(json, options.indented);
}

void JsonTarget::FromValue(const Json& json, const JsonOptions& options) const {
    JsonReferences ownReferences;
    JsonReader::Document document{options, options.references ? *options.references : ownReferences, replaceObjects};
    read(value, JsonReader(json, document));
}

void JsonTarget::FromText(std::string_view text, const JsonOptions& options) const {
    FromValue(ParseJson(text), options);
}

void JsonTarget::CopyFrom(const JsonSource& source) const {
    const JsonOptions options{.filter = MemberFilter::FieldsOnly, .tagRoot = true, .preserveReferences = true};
    Json json;
    source.ToValue(json, options);
    FromValue(json, options);
}

} // namespace plinkary
