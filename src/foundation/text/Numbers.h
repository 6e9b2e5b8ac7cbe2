#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plinkary {

/// The parsers take surrounding blanks and a sign, use '.' as the decimal point, and give nothing for any other text
/// or for a value out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Patterns: none (the shortest text that reads back the same), "D3", "F2", "N0" (thousands separated by ','), "P0",
/// "X2", or a picture such as "00", "0.##" and "#,##0". Halves round away from zero.
std::string FormatInteger(std::int64_t value, std::string_view pattern = {});
std::string FormatNumber(double value, std::string_view pattern = {});
/// The double that prints like the float: 0.1f gives 0.1, not 0.10000000149.
double WidenAsPrinted(float value);

/// The English suffix: "st", "nd", "rd" or "th".
std::string ToOrdinal(int value);
/// Keeps only the first '.', so "1.10.0" gives 1.1.
float VersionToFloat(std::string_view version, float defaultValue = 0);

/// Digits and consonants; zero gives the empty text.
std::string ToBase30String(int value);
/// Logs an error and gives the empty text when `value` is not a decimal integer.
std::string ToBase30String(std::string_view value);
/// Throws std::invalid_argument for a character outside the alphabet or a value beyond 32 bits.
int ToBase10Int(std::string_view base30string);

namespace DictionaryExtension {

/// The integer under `key` in a text-to-text map: the default when absent, 0 when it is not an integer.
template <class Map>
int TryGet(const Map& data, const std::string& key, int defaultValue) {
    const auto entry = data.find(key);
    return entry == data.end() ? defaultValue : ParseInt(entry->second).value_or(0);
}

} // namespace DictionaryExtension

} // namespace plinkary
