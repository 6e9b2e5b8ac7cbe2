#pragma once

#include "foundation/json/JsonFwd.h"
#include "foundation/json/JsonOptions.h"
#include "foundation/text/EnumNames.h"

#include <cstdint>
#include <string_view>
#include <typeinfo>

namespace plinkary {

/// An object as its pointer declares it and as it really is.
struct RecordView {
    const RecordType& declaredType;
    const std::type_info& actualType;
    /// The address of the whole object.
    const void* object;
};

/// The place in a document where a codec puts one value. A child must be finished before the next is begun.
class JsonWriter {
public:
    /// What the writers of one document share.
    struct Document {
        const JsonOptions& options;
        std::map<const void*, std::string> ids;
    };

    JsonWriter(Json& target, Document& document, int depth = 0);

    const JsonOptions& Options() const { return _document.options; }

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    void Number(double value);
    void Text(std::string_view value);
    void Value(const Json& value);
    /// The name when there is one, else the number.
    void EnumByName(std::int64_t value, EnumEntries entries);

    void BeginArray();
    JsonWriter Element();
    /// Room for the members is best reserved: growing an object copies what it holds.
    void BeginObject(std::size_t capacity = 0);
    JsonWriter Member(std::string_view key);

    void Record(const RecordView& record);
    /// A record held by pointer, which other pointers may share.
    void SharedRecord(const RecordView& record);

private:
    void WriteRecord(const RecordView& record, std::string_view id);
    void WriteMembers(const RecordType& type, const void* object, unsigned ownerTraits);
    void DropLastMemberIfNull();

    Json& _target;
    Document& _document;
    int _depth;
};

} // namespace plinkary
