#pragma once

// Writes and reads any value that has a JsonCodec: records (Record.h), pointers to them, containers and scalars.
// Everything here throws JsonError. Include Json.h as well to use the forms that take or give a Json.

#include "foundation/json/RecordCodec.h"

#include <optional>
#include <vector>

namespace plinkary {

/// A value to write, without its C++ type.
struct JsonSource {
    const void* value;
    void (*write)(const void* value, JsonWriter& writer);

    template <class T>
    static JsonSource Of(const T& value) {
        return {&value,
                [](const void* source, JsonWriter& writer) { WriteJson(*static_cast<const T*>(source), writer); }};
    }

    void ToValue(Json& target, const JsonOptions& options) const;
    std::string ToText(const JsonOptions& options) const;
    /// The text of each member of the outermost object, as `ToText` writes it, by key and in order; none when the
    /// value is no object. For comparing two writes of a record member by member without reading either back.
    std::optional<std::vector<std::pair<std::string, std::string>>> ToMemberTexts(const JsonOptions& options) const;
};

/// A value to read into, without its C++ type.
struct JsonTarget {
    void* value;
    void (*read)(void* value, const JsonReader& reader);
    bool replaceObjects = false;

    template <class T>
    static JsonTarget Of(T& value) {
        return {&value,
                [](void* target, const JsonReader& reader) { JsonCodec<T>::Read(*static_cast<T*>(target), reader); }};
    }

    template <JsonRecord T>
    static JsonTarget InPlace(T& record) {
        return {&record, [](void* target, const JsonReader& reader) { FillRecord(*static_cast<T*>(target), reader); },
                true};
    }

    void FromValue(const Json& json, const JsonOptions& options) const;
    void FromText(std::string_view text, const JsonOptions& options) const;
    void CopyFrom(const JsonSource& source) const;
};

template <class T>
std::string Serialize(const T& value, const JsonOptions& options = {}) {
    return JsonSource::Of(value).ToText(options);
}

template <class T>
T Deserialize(std::string_view text, const JsonOptions& options = {}) {
    T value = T();
    JsonTarget::Of(value).FromText(text, options);
    return value;
}

/// Members in the JSON replace the record's, lists and nested records whole; absent members keep their values.
template <JsonRecord T>
void Populate(T& record, std::string_view text, const JsonOptions& options = {}) {
    JsonTarget::InPlace(record).FromText(text, options);
}

template <class T, class Result = Json>
Result ToJsonValue(const T& value, const JsonOptions& options = {}) {
    Result json;
    JsonSource::Of(value).ToValue(json, options);
    return json;
}

template <class T>
T FromJsonValue(const Json& json, const JsonOptions& options = {}) {
    T value = T();
    JsonTarget::Of(value).FromValue(json, options);
    return value;
}

template <JsonRecord T>
void PopulateFromJsonValue(T& record, const Json& json, const JsonOptions& options = {}) {
    JsonTarget::InPlace(record).FromValue(json, options);
}

/// A copy of the listed members that shares nothing with the original. A pointer's target keeps its real type.
template <class T>
T DeepCopy(const T& value) {
    T copy = T();
    JsonTarget::Of(copy).CopyFrom(JsonSource::Of(value));
    return copy;
}

/// What writing the record with the default options and reading it back as a pointer gives (`OnDeserialized` run, a
/// member only written left out, nothing shared with the original), made without the JSON wherever the codecs can.
/// A member only written is not evaluated either, so its failing write does not fail the copy.
template <JsonRecord T>
std::shared_ptr<T> CopyRecord(const T& record) {
    const RecordView view = ViewOf(record);
    return std::static_pointer_cast<T>(CopySharedRecord(view.declaredType, view.actualType, view.object, 0));
}

/// Lets a pointer to any of T's listed bases hold a T in JSON, tagged with `fullName` ("Game.Core.ScoringMode").
/// Call it from the base's `static void RegisterSubtypes()`, which runs when first needed; a subtype that lives in a
/// higher folder than its base is registered by start-up instead.
template <JsonRecord T>
void RegisterSubtype(std::string_view fullName) {
    RecordRegistry::SetTag(RecordTypeOf<T>(), fullName);
}

/// One entry of the layout of a RecordSlots.
template <JsonRecord T>
RecordSlot SlotOf(std::string key, bool inJson = true) {
    RecordMember member;
    member.write = [](const void* slot, JsonWriter& writer) {
        WriteJson(std::static_pointer_cast<T>(*static_cast<const std::shared_ptr<void>*>(slot)), writer);
    };
    member.read = [](void* slot, const JsonReader& reader) {
        *static_cast<std::shared_ptr<void>*>(slot) = reader.SharedRecord(RecordTypeOf<T>());
    };
    member.recordType = &RecordTypeOf<T>;
    return {std::move(key), &RecordTypeOf<T>(), inJson, member};
}

} // namespace plinkary
