#pragma once

#include "foundation/json/JsonFwd.h"
#include "foundation/json/JsonOptions.h"
#include "foundation/text/EnumNames.h"

#include <cstdint>
#include <string_view>

namespace plinkary {

/// One value of a document, as a codec reads it. Whatever does not fit throws a JsonError that names the key path.
class JsonReader {
public:
    /// What the readers of one document share.
    struct Document {
        const JsonOptions& options;
        JsonReferences& references;
        /// Nested records start afresh instead of keeping the members that the JSON lacks.
        bool replaceObjects;
    };

    JsonReader(const Json& value, Document& document);

    const JsonOptions& Options() const { return _document.options; }
    bool ReplacesObjects() const { return _document.replaceObjects; }
    const Json& Value() const { return _value; }
    [[noreturn]] void Fail(std::string_view problem) const;

    bool IsNull() const;
    bool IsText() const;
    /// Null reads as false, zero or the empty text.
    bool Bool() const;
    std::int64_t Integer(std::int64_t min = INT64_MIN, std::int64_t max = INT64_MAX) const;
    std::uint64_t Unsigned() const;
    double Number() const;
    std::string Text() const;
    /// A name or a number.
    std::int64_t Enum(EnumEntries entries) const;
    void CopyTo(Json& target) const;

    /// Null counts as an empty array or object. A child must not outlive its parent.
    std::size_t ElementCount() const;
    JsonReader Element(std::size_t index) const;
    std::size_t MemberCount() const;
    JsonReader Member(std::size_t index) const;
    /// The key of this member, as text and as a number or a name among `entries`.
    std::string_view Key() const { return _key; }
    std::int64_t NumericKey(EnumEntries entries) const;

    /// Fills the members that the JSON has; the others keep their values.
    void Record(const RecordType& type, void* object) const;
    /// A new record of the declared type or of the subtype that its tag names, or the one that "$ref" names.
    /// The result points at the declared type.
    std::shared_ptr<void> SharedRecord(const RecordType& declaredType) const;

private:
    static constexpr std::size_t NoIndex = ~std::size_t{0};

    JsonReader(const Json& value, const JsonReader& parent, std::string_view key, std::size_t index);

    std::string Path() const;
    AnyRecord ReadSharedRecord(const RecordType& declaredType) const;
    const RecordType& ResolveTag(const RecordType& declaredType) const;
    /// Reads this member into its place in the object; false when the type has no such member.
    bool ReadInto(const RecordType& type, void* object, unsigned ownerTraits, bool anyCase) const;

    const Json& _value;
    Document& _document;
    const JsonReader* _parent = nullptr;
    std::string_view _key;
    std::size_t _index = NoIndex;
};

} // namespace plinkary
