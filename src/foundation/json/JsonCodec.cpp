/*
 * Gives dates, lengths of time and colours their JSON forms. All three can be read from text
 * through ParseText, while a colour is written as an object of its channels.
 */
#include "foundation/json/JsonCodec.h"

#include <array>

namespace plinkary {
namespace {

// Write and Read share this table, so the names cannot drift apart; its order is the order
// written.
constexpr std::array<std::pair<std::string_view, float Color::*>, 4> Channels{
    {{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}}};

template <class T>
T ParseText(const JsonReader& reader, std::string_view problem) {
    // Null reads as a default T. Fail must not return, since the value is dereferenced after it.
    const auto value = reader.IsNull() ? T() : T::TryParse(reader.Text());
    if (!value) {
        reader.Fail(problem);
    }
    return *value;
}

} // namespace

void JsonCodec<DateTime>::Write(DateTime value, JsonWriter& writer) {
    writer.Text(value.ToIso8601());
}

void JsonCodec<DateTime>::Read(DateTime& value, const JsonReader& reader) {
    value = ParseText<DateTime>(reader, "expected a date and time");
}

void JsonCodec<TimeSpan>::Write(TimeSpan value, JsonWriter& writer) {
    writer.Text(value.ToString());
}

void JsonCodec<TimeSpan>::Read(TimeSpan& value, const JsonReader& reader) {
    value = ParseText<TimeSpan>(reader, "expected a length of time");
}

void JsonCodec<Color>::Write(Color value, JsonWriter& writer) {
    writer.BeginObject(Channels.size());
    for (const auto& [key, channel] : Channels) {
        WriteJson(value.*channel, writer.Member(key));
    }
}

void JsonCodec<Color>::Read(Color& value, const JsonReader& reader) {
    if (reader.IsText()) {
        value = ParseText<Color>(reader, "expected a colour");
        return;
    }
    // A channel that is absent keeps the value it had, and unknown members are skipped: {"r":0.5}
    // changes only `r`.
    for (std::size_t index = 0; index < reader.MemberCount(); ++index) {
        const JsonReader member = reader.Member(index);
        for (const auto& [key, channel] : Channels) {
            if (member.Key() == key) {
                value.*channel = ReadJson<float>(member);
            }
        }
    }
}

} // namespace plinkary
