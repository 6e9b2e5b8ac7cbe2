#include "foundation/json/Json.h"
#include "foundation/json/RecordCodec.h"

#include <algorithm>

// A copy that gives what the JSON round trip gives, without building the JSON: a bot's turn copied its match through a
// JSON tree, which cost as much as the rest of the turn. Whatever the direct copy cannot make exactly as the reader
// would (a codec without `Copy`, run-time slots, a key the reader would take otherwise, a type the reader cannot make
// or a tag that is missing) goes through JSON still. A member that is only written is not evaluated, so a write that
// would fail there alone does not fail the copy.

namespace plinkary {
namespace {

/// A failure of the write. No record that becomes null when unreadable hides it: the write would have ended the whole
/// copy before anything was read.
class WriteFailure : public JsonError {
public:
    using JsonError::JsonError;
};

template <class Write>
void Writing(const Write& write) {
    try {
        write();
    } catch (const WriteFailure&) {
        throw;
    } catch (const JsonError& error) {
        throw WriteFailure(error.what());
    }
}

const JsonOptions& Defaults() {
    static const JsonOptions options;
    return options;
}

template <class Write, class Read>
void ThroughJson(int depth, const Write& write, const Read& read) {
    Json json;
    JsonWriter::Document writing{Defaults(), {}};
    Writing([&] {
        JsonWriter writer(json, writing, depth);
        write(writer);
    });
    JsonReferences references;
    JsonReader::Document reading{Defaults(), references, false};
    read(JsonReader(json, reading));
}

void CopyMembers(const RecordType& type, const void* from, void* to, int depth) {
    void* const source = const_cast<void*>(from);
    for (const RecordType::Base& base : type.bases) {
        CopyMembers(*base.type, base.upcast(source), base.upcast(to), depth);
    }
    for (const RecordMember& member : type.members) {
        CheckChildDepth(depth);
        // Only written (a computed member): reading back skips it, and evaluating it would cost what the copy saves.
        if (!member.read) {
            continue;
        }
        if (member.copy) {
            member.copy(from, to, depth + 1);
        } else {
            ThroughJson(
                depth + 1, [&](JsonWriter& writer) { member.write(from, writer); },
                [&](const JsonReader& reader) { member.read(to, reader); });
        }
    }
}

/// A record whose members may be copied one by one.
void CopyMembersAsRead(const RecordType& type, const void* from, void* to, int depth) {
    CopyMembers(type, from, to, depth);
    if (type.onDeserialized) {
        type.onDeserialized(to);
    }
}

bool HasTag(const RecordType& type) {
    try {
        RecordRegistry::TagOf(type);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

void CollectKeys(const RecordType& type, std::vector<std::string_view>& keys) {
    for (const RecordType::Base& base : type.bases) {
        CollectKeys(*base.type, keys);
    }
    for (const RecordMember& member : type.members) {
        keys.push_back(member.key);
    }
}

/// Whether the reader takes the object that the writer gives for `type` itself, by its tag or for want of one.
bool ReadsBackAs(const RecordType& type, const RecordType& declaredType, int depth) {
    const bool tagged = type.Has(RecordTrait::AlwaysTagged) || (&type != &declaredType && depth > 0);
    if (!tagged) {
        return &type == &declaredType && !type.hasTypeKey;
    }
    // The tag is a member of its own, which the writer nests.
    CheckChildDepth(depth);
    std::string tag;
    Writing([&] { tag = RecordRegistry::TagOf(type); });
    if (!type.Has(RecordTrait::AlwaysTagged)) {
        tag += ", " + std::string(TypeTagModule);
    }
    return RecordRegistry::FindByTag(tag, declaredType) == &type;
}

std::shared_ptr<void> CopyShared(const RecordType& declaredType, const std::type_info& actualType, const void* object,
                                 int depth) {
    const RecordType* type = nullptr;
    Writing([&] { type = &RecordRegistry::TypeOf(actualType, declaredType); });
    if (!type->copiesByMember || !type->create || !ReadsBackAs(*type, declaredType, depth)) {
        std::shared_ptr<void> copy;
        ThroughJson(
            depth, [&](JsonWriter& writer) { writer.SharedRecord({declaredType, actualType, object}); },
            [&](const JsonReader& reader) { copy = reader.SharedRecord(declaredType); });
        return copy;
    }
    std::shared_ptr<void> copy = type->create();
    CopyMembersAsRead(*type, object, copy.get(), depth);
    return {copy, type->Upcast(copy.get(), *declaredType.typeInfo)};
}

} // namespace

void CheckChildDepth(int depth) {
    if (depth + 1 >= MaxJsonDepth) {
        throw WriteFailure("The value is nested too deeply, or contains itself");
    }
}

void FinishCopyTraits(RecordType& type) {
    std::vector<std::string_view> keys;
    CollectKeys(type, keys);
    type.hasTypeKey = std::ranges::find(keys, "type") != keys.end();
    const bool slots = std::ranges::any_of(type.members, [](const RecordMember& member) { return member.slots; });
    const bool marker =
        std::ranges::any_of(keys, [](std::string_view key) { return key == "$type" || key == "$id" || key == "$ref"; });
    std::ranges::sort(keys);
    type.copiesByMember =
        !slots && !marker && std::ranges::adjacent_find(keys) == keys.end() &&
        std::ranges::all_of(type.bases, [](const RecordType::Base& base) { return base.type->copiesByMember; });
}

void CopyRecord(const RecordType& type, const void* from, void* to, int depth) {
    // Held by value, a record that is always tagged is still written with its tag, which the reader skips.
    const bool tagged = type.Has(RecordTrait::AlwaysTagged);
    if (!type.copiesByMember || (tagged && !HasTag(type))) {
        ThroughJson(
            depth, [&](JsonWriter& writer) { writer.Record({type, *type.typeInfo, from}); },
            [&](const JsonReader& reader) { reader.Record(type, to); });
        return;
    }
    if (tagged) {
        CheckChildDepth(depth);
    }
    CopyMembersAsRead(type, from, to, depth);
}

std::shared_ptr<void> CopySharedRecord(const RecordType& declaredType, const std::type_info& actualType,
                                       const void* object, int depth) {
    if (!declaredType.Has(RecordTrait::NullWhenUnreadable)) {
        return CopyShared(declaredType, actualType, object, depth);
    }
    try {
        return CopyShared(declaredType, actualType, object, depth);
    } catch (const WriteFailure&) {
        throw;
    } catch (const JsonError&) {
        return nullptr;
    }
}

} // namespace plinkary
