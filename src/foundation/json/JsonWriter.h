#pragma once

#include "foundation/json/JsonFwd.h"
#include "foundation/json/JsonOptions.h"
#include "foundation/text/EnumNames.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace plinkary {

/// What follows a tag in the "$type" of an object whose type differs from its pointer's: "Game.Core.ScoringMode, ...".
inline constexpr std::string_view TypeTagModule = "PlinkaryVorn";

/// An object as its pointer declares it and as it really is.
struct RecordView {
    const RecordType& declaredType;
    const std::type_info& actualType;
    /// The address of the whole object.
    const void* object;
};

/// A document written straight to text, byte for byte as `DumpJson` prints the value that the same writes make, at a
/// fraction of the cost: a save of the player's matches spent most of its time building that value and dumping it.
struct JsonText {
    std::string out;
    /// The closing bracket of each open array and object, innermost last.
    std::string closers;
    /// A member or element has been begun and holds nothing yet.
    bool pending = true;
    /// Where asked, each member of the outermost object: its key, where it begins (at its comma) and where its value
    /// begins.
    struct Member {
        std::string key;
        std::size_t begin;
        std::size_t value;
    };
    std::vector<Member>* outerMembers = nullptr;
};

/// The place in a document where a codec puts one value, as a `Json` or as text. A child must be finished before the
/// next is begun, and a place takes one value.
class JsonWriter {
public:
    /// What the writers of one document share.
    struct Document {
        const JsonOptions& options;
        std::map<const void*, std::string> ids;
    };

    JsonWriter(Json& target, Document& document, int depth = 0);
    /// The outermost place of a document written as text; `Finish` it once written.
    JsonWriter(JsonText& target, Document& document);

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

    /// Closes what is still open in the text.
    void Finish();

private:
    JsonWriter(JsonText& target, Document& document, int depth);

    void WriteRecord(const RecordView& record, std::string_view id);
    void WriteMembers(const RecordType& type, const void* object, unsigned ownerTraits);
    void DropLastMemberIfNull();

    /// Text: where this place's value goes. Throws std::logic_error unless this place is the one waiting for it.
    std::string& BeginValue();
    /// Text: gives null to a place begun without a value, and closes what is open deeper than `depth`.
    void Settle(std::size_t depth);
    /// Text: begins the next member or element of this place's object or array.
    std::string& BeginChild(char closer);

    Json* _target = nullptr;
    JsonText* _text = nullptr;
    Document& _document;
    int _depth;
    /// Text: where the member that this place last began starts, and where its value starts.
    std::size_t _memberBegin = 0;
    std::size_t _valueBegin = 0;
};

} // namespace plinkary
