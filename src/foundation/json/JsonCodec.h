#pragma once

#include "foundation/json/JsonReader.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/math/Color.h"
#include "foundation/text/Numbers.h"
#include "foundation/time/DateTime.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <utility>

namespace plinkary {

/// The JSON form of a type. Specialise it, with these two functions, to give a type a form of its own:
///
///     static void Write(const T& value, JsonWriter& writer);
///     static void Read(T& value, const JsonReader& reader);
///
/// Records, and pointers to them, are in RecordCodec.h.
///
/// A codec may also give `static void Copy(const T& from, T& to, int depth)`, which makes in `to` what writing `from`
/// and reading it back would, without the JSON; `depth` is that of the place that holds the value. A record copies
/// a member whose codec has none through JSON (RecordCopy.cpp).
template <class T>
struct JsonCodec;

/// Whether `Form` copies a T without JSON.
template <class Form, class T>
concept CopiesDirectly = requires(const T& from, T& to) { Form::Copy(from, to, 0); };

/// Throws as the writer does when a child of a place at `depth` would be nested too deeply.
void CheckChildDepth(int depth);

template <class T>
void WriteJson(const T& value, JsonWriter writer) {
    JsonCodec<T>::Write(value, writer);
}

template <class T>
T ReadJson(const JsonReader& reader) {
    T value = T();
    JsonCodec<T>::Read(value, reader);
    return value;
}

template <>
struct JsonCodec<bool> {
    static void Write(bool value, JsonWriter& writer) { writer.Bool(value); }
    static void Read(bool& value, const JsonReader& reader) { value = reader.Bool(); }
    static void Copy(bool from, bool& to, int) { to = from; }
};

template <std::integral T>
struct JsonCodec<T> {
    static constexpr bool IsUnsigned64 = std::is_unsigned_v<T> && sizeof(T) == 8;

    static void Write(T value, JsonWriter& writer) {
        if constexpr (IsUnsigned64) {
            writer.Unsigned(value);
        } else {
            writer.Integer(value);
        }
    }
    static void Read(T& value, const JsonReader& reader) {
        if constexpr (IsUnsigned64) {
            value = reader.Unsigned();
        } else {
            value = static_cast<T>(reader.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        }
    }
    static void Copy(T from, T& to, int) { to = from; }
};

template <>
struct JsonCodec<float> {
    static void Write(float value, JsonWriter& writer) { writer.Number(WidenAsPrinted(value)); }
    static void Read(float& value, const JsonReader& reader) { value = static_cast<float>(reader.Number()); }
    // By way of the double that is written, as a read rounds it back; a NaN is written as a text, which reads back as
    // the one quiet NaN.
    static void Copy(float from, float& to, int) {
        to = static_cast<float>(std::isnan(from) ? std::nan("") : WidenAsPrinted(from));
    }
};

template <>
struct JsonCodec<double> {
    static void Write(double value, JsonWriter& writer) { writer.Number(value); }
    static void Read(double& value, const JsonReader& reader) { value = reader.Number(); }
    static void Copy(double from, double& to, int) { to = std::isnan(from) ? std::nan("") : from; }
};

template <>
struct JsonCodec<std::string> {
    static void Write(const std::string& value, JsonWriter& writer) { writer.Text(value); }
    static void Read(std::string& value, const JsonReader& reader) { value = reader.Text(); }
    static void Copy(const std::string& from, std::string& to, int) { to = from; }
};

template <>
struct JsonCodec<std::string_view> {
    static void Write(std::string_view value, JsonWriter& writer) { writer.Text(value); }
};

template <>
struct JsonCodec<Json> {
    static void Write(const Json& value, JsonWriter& writer) { writer.Value(value); }
    static void Read(Json& value, const JsonReader& reader) { reader.CopyTo(value); }
};

template <>
struct JsonCodec<DateTime> {
    static void Write(DateTime value, JsonWriter& writer);
    static void Read(DateTime& value, const JsonReader& reader);
};

template <>
struct JsonCodec<TimeSpan> {
    static void Write(TimeSpan value, JsonWriter& writer);
    static void Read(TimeSpan& value, const JsonReader& reader);
};

template <>
struct JsonCodec<Color> {
    static void Write(Color value, JsonWriter& writer);
    static void Read(Color& value, const JsonReader& reader);
};

/// A std::chrono duration is its count: Seconds as a number of seconds, and so on.
template <class Rep, class Period>
struct JsonCodec<std::chrono::duration<Rep, Period>> {
    using Duration = std::chrono::duration<Rep, Period>;

    static void Write(Duration value, JsonWriter& writer) { WriteJson(value.count(), writer); }
    static void Read(Duration& value, const JsonReader& reader) { value = Duration(ReadJson<Rep>(reader)); }
    static void Copy(Duration from, Duration& to, int depth)
        requires CopiesDirectly<JsonCodec<Rep>, Rep>
    {
        Rep count = Rep();
        JsonCodec<Rep>::Copy(from.count(), count, depth);
        to = Duration(count);
    }
};

struct AsTicks {
    template <class Time>
    static void Write(Time value, JsonWriter& writer) {
        writer.Integer(value.Ticks());
    }
    template <class Time>
    static void Read(Time& value, const JsonReader& reader) {
        value = Time::FromTicks(reader.Integer());
    }
    /// The ticks alone: a DateTime's kind is not kept.
    template <class Time>
    static void Copy(Time from, Time& to, int) {
        to = Time::FromTicks(from.Ticks());
    }
};

struct AsName {
    template <class Enum>
    static void Write(Enum value, JsonWriter& writer) {
        writer.EnumByName(static_cast<std::int64_t>(value), EntriesOf<Enum>());
    }
    template <class Enum>
    static void Read(Enum& value, const JsonReader& reader) {
        value = static_cast<Enum>(reader.Enum(EntriesOf<Enum>()));
    }
    template <class Enum>
    static void Copy(Enum from, Enum& to, int) {
        to = from;
    }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    static void Write(T value, JsonWriter& writer) {
        writer.EnumByName(static_cast<std::int64_t>(value),
                          writer.Options().enumsAsNames ? EntriesOf<T>() : EnumEntries());
    }
    static void Read(T& value, const JsonReader& reader) { AsName::Read(value, reader); }
    static void Copy(T from, T& to, int) { to = from; }
};

/// Whether a value is written as null: an empty pointer or optional, or an optional of one.
template <class T>
bool WritesNull(const T& value) {
    if constexpr (requires { value.has_value(); }) {
        return !value || WritesNull(*value);
    } else if constexpr (requires { value == nullptr; }) {
        return value == nullptr;
    } else {
        return false;
    }
}

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Write(const std::optional<T>& value, JsonWriter& writer) {
        value ? WriteJson(*value, writer) : writer.Null();
    }
    static void Read(std::optional<T>& value, const JsonReader& reader) {
        if (reader.IsNull()) {
            value.reset();
        } else {
            value.emplace(ReadJson<T>(reader));
        }
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, int depth)
        requires CopiesDirectly<JsonCodec<T>, T>
    {
        // What is written as null reads back as no value.
        if (WritesNull(from)) {
            to.reset();
            return;
        }
        T value = T();
        JsonCodec<T>::Copy(*from, value, depth);
        to.emplace(std::move(value));
    }
};

template <class T>
concept JsonMap = requires { typename T::mapped_type; };

/// A vector, deque, list or set.
template <class T>
concept JsonList = !JsonMap<T> && requires(T& list) {
    typename T::allocator_type;
    list.insert(list.end(), std::declval<typename T::value_type>());
};

/// Lists and maps are replaced whole, and only once every element has been read.
template <JsonList List>
struct JsonCodec<List> {
    using Element = typename List::value_type;

    static void Write(const List& list, JsonWriter& writer) {
        writer.BeginArray();
        for (const auto& element : list) {
            WriteJson<Element>(element, writer.Element());
        }
    }
    static void Read(List& list, const JsonReader& reader) {
        List fresh;
        const std::size_t count = reader.ElementCount();
        if constexpr (requires { fresh.reserve(count); }) {
            fresh.reserve(count);
        }
        for (std::size_t index = 0; index < count; ++index) {
            fresh.insert(fresh.end(), ReadJson<Element>(reader.Element(index)));
        }
        list = std::move(fresh);
    }
    static void Copy(const List& from, List& to, int depth)
        requires CopiesDirectly<JsonCodec<Element>, Element>
    {
        if (!from.empty()) {
            CheckChildDepth(depth);
        }
        List fresh;
        if constexpr (requires { fresh.reserve(from.size()); }) {
            fresh.reserve(from.size());
        }
        for (const auto& element : from) {
            Element value = Element();
            JsonCodec<Element>::Copy(element, value, depth + 1);
            fresh.insert(fresh.end(), std::move(value));
        }
        to = std::move(fresh);
    }
};

/// Keys are texts, integers or enumerations (by name).
template <JsonMap Map>
struct JsonCodec<Map> {
    using Key = typename Map::key_type;

    static void Write(const Map& map, JsonWriter& writer) {
        writer.BeginObject(map.size());
        for (const auto& [key, value] : map) {
            if constexpr (std::is_same_v<Key, std::string>) {
                WriteJson(value, writer.Member(key));
            } else {
                WriteJson(value, writer.Member(EnumName(key)));
            }
        }
    }
    static void Read(Map& map, const JsonReader& reader) {
        Map fresh;
        for (std::size_t index = 0, count = reader.MemberCount(); index < count; ++index) {
            const JsonReader member = reader.Member(index);
            fresh.insert_or_assign(KeyOf(member), ReadJson<typename Map::mapped_type>(member));
        }
        map = std::move(fresh);
    }
    /// Keys are taken as they are: a text, a number or an enumeration's one name reads back the same.
    static void Copy(const Map& from, Map& to, int depth)
        requires CopiesDirectly<JsonCodec<typename Map::mapped_type>, typename Map::mapped_type>
    {
        using Value = typename Map::mapped_type;
        if (!from.empty()) {
            CheckChildDepth(depth);
        }
        Map fresh;
        for (const auto& [key, value] : from) {
            Value copy = Value();
            JsonCodec<Value>::Copy(value, copy, depth + 1);
            fresh.insert_or_assign(key, std::move(copy));
        }
        to = std::move(fresh);
    }

private:
    static Key KeyOf(const JsonReader& member) {
        if constexpr (std::is_same_v<Key, std::string>) {
            return Key(member.Key());
        } else {
            return static_cast<Key>(member.NumericKey(EntriesOf<Key>()));
        }
    }
};

} // namespace plinkary
