#pragma once

#include "foundation/json/JsonOptions.h"
#include "foundation/json/Record.h"

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace plinkary {

class JsonReader;
class JsonWriter;
class RecordSlots;

/// One member of a record, without its C++ type, so that one piece of code walks every record.
struct RecordMember {
    std::string_view key;
    void (*write)(const void* owner, JsonWriter& writer) = nullptr;
    /// Null for a computed member.
    void (*read)(void* owner, const JsonReader& reader) = nullptr;
    /// Set when the member is a record or a pointer to one.
    const RecordType& (*recordType)() = nullptr;
    /// Set when the member stands for a run-time list of members.
    RecordSlots& (*slots)(void* owner) = nullptr;
    /// Set when the member's codec copies it without JSON (`JsonCodec`'s `Copy`).
    void (*copy)(const void* from, void* to, int depth) = nullptr;
    bool isScalar = false;

    bool Passes(MemberFilter filter, unsigned ownerTraits) const;
};

/// What PV_RECORD says of a type. RecordTypeOf<T>() in Serializer.h gives the one instance.
struct RecordType {
    struct Base {
        const RecordType* type;
        void* (*upcast)(void* derived);
    };

    /// The class's short name.
    std::string_view name;
    const std::type_info* typeInfo = nullptr;
    unsigned traits = 0;
    std::vector<Base> bases;
    std::vector<RecordMember> members;
    /// Null for an abstract type.
    std::shared_ptr<void> (*create)() = nullptr;
    void (*onDeserialized)(void* object) = nullptr;
    void (*registerSubtypes)() = nullptr;
    /// Whether `CopyRecord` may copy it member by member: no run-time slots, and no key that is given twice or that the
    /// reader takes for one of its markers, with the bases' members counted in.
    bool copiesByMember = false;
    /// A member, or a base's, is written as "type", which the reader may take for a type tag.
    bool hasTypeKey = false;

    bool Has(RecordTrait trait) const { return (traits & TraitBits(trait)) != 0; }
    bool DerivesFrom(const RecordType& base) const;
    /// The object's address as `base` (or as this type itself); null when that is not among its listed bases.
    void* Upcast(void* object, const std::type_info& base) const;
};

/// Fills `to`, a fresh object of `type`, as reading back what writing `from` (of the same type) at `depth` would give:
/// member by member where the codecs allow it, and through JSON where they do not. Throws JsonError as that would,
/// but for a member that is only written, which is not evaluated.
void CopyRecord(const RecordType& type, const void* from, void* to, int depth);
/// The same for a record held by pointer, whose real type is kept as "$type" keeps it: the new object, at the address
/// of `declaredType` within it. Null where the read would give null.
std::shared_ptr<void> CopySharedRecord(const RecordType& declaredType, const std::type_info& actualType,
                                       const void* object, int depth);

/// The closed list of the record types that can be met through a pointer to their base. Safe from any thread.
namespace RecordRegistry {

/// Keeps the type for the life of the process.
const RecordType& Add(RecordType type);
void SetTag(const RecordType& type, std::string_view fullName);

/// The record type of an object seen as `declaredType`. Throws JsonError when it was never registered.
const RecordType& TypeOf(const std::type_info& actualType, const RecordType& declaredType);
/// The full name given to RegisterSubtype. Throws JsonError when there is none.
std::string TagOf(const RecordType& type);
/// The declared type or one of its registered subtypes; null for any other name.
const RecordType* FindByTag(std::string_view tag, const RecordType& declaredType);
std::vector<const RecordType*> SubtypesOf(const RecordType& base);

} // namespace RecordRegistry

} // namespace plinkary
