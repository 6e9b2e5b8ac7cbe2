/*
 * Runs the type-erased write and read functions against either a JSON tree or text. Writing goes
 * straight to text unless indentation is asked for; reading always parses into a tree first. A
 * copy joins the two halves, writing a tree and reading it back under the same options.
 */
#include "foundation/json/Serializer.h"

#include "foundation/json/Json.h"

namespace plinkary {
namespace {

void WriteText(const JsonSource& source, JsonText& text, const JsonOptions& options) {
    JsonWriter::Document document{options, {}};
    JsonWriter writer(text, document);
    source.write(source.value, writer);
    writer.Finish();
}

} // namespace

void JsonSource::ToValue(Json& target, const JsonOptions& options) const {
    JsonWriter::Document document{options, {}};
    JsonWriter writer(target, document);
    write(value, writer);
}

std::string JsonSource::ToText(const JsonOptions& options) const {
    if (options.indented) {
        Json json;
        ToValue(json, options);
        return DumpJson(json, true);
    }
    JsonText text;
    WriteText(*this, text, options);
    // A member of a local is not moved implicitly on return, so without the move the text would be
    // copied.
    return std::move(text.out);
}

std::optional<std::vector<std::pair<std::string, std::string>>>
JsonSource::ToMemberTexts(const JsonOptions& options) const {
    std::vector<JsonText::Member> members;
    JsonText text{.outerMembers = &members};
    WriteText(*this, text, options);
    // An object written whole, not member by member, has no pieces to give.
    if (!text.out.starts_with('{') || (members.empty() && text.out != "{}")) {
        return std::nullopt;
    }
    std::vector<std::pair<std::string, std::string>> texts;
    texts.reserve(members.size());
    for (std::size_t index = 0; index < members.size(); ++index) {
        // Up to the next member's comma, or to the closing brace.
        const std::size_t end = index + 1 < members.size() ? members[index + 1].begin : text.out.size() - 1;
        // For {"a":1,"b":2}, the first value runs from 5 to the comma at 6, and the last from 11
        // to 12, the closing brace of the 13 characters.
        const std::size_t begin = members[index].value;
        texts.emplace_back(std::move(members[index].key), text.out.substr(begin, end - begin));
    }
    return texts;
}

void JsonTarget::FromValue(const Json& json, const JsonOptions& options) const {
    JsonReferences ownReferences;
    // References given in the options are shared between the reads that use them; otherwise they
    // last for this call alone.
    JsonReader::Document document{options, options.references ? *options.references : ownReferences, replaceObjects};
    read(value, JsonReader(json, document));
}

void JsonTarget::FromText(std::string_view text, const JsonOptions& options) const {
    FromValue(ParseJson(text), options);
}

void JsonTarget::CopyFrom(const JsonSource& source) const {
    // Computed members have no read function, so `FieldsOnly` leaves them out of the tree.
    const JsonOptions options{.filter = MemberFilter::FieldsOnly, .tagRoot = true, .preserveReferences = true};
    Json json;
    source.ToValue(json, options);
    FromValue(json, options);
}

} // namespace plinkary
