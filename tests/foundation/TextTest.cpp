/*
 * Pins down the text helpers: hashing, UTF-8 and UTF-16 conversion, splitting, formatting, number
 * parsing, encodings and regular expressions. The tests are mostly tables of input and expected
 * output, and they favour the edges: malformed bytes, empty texts, limits of int and characters
 * outside ASCII. Warnings are checked through TestLog, which sees what PLog writes.
 */
#include "foundation/PLog.h"
#include "foundation/text/Encoding.h"
#include "foundation/text/Format.h"
#include "foundation/text/Regex.h"
#include "foundation/text/StringHash.h"
#include "foundation/text/Strings.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

#include <map>

namespace plinkary {
namespace {

using testing::ElementsAre;

// Evaluated by the compiler, so a change to the hash fails the build. The second text makes sure
// that characters outside ASCII count too.
static_assert(StringHash("result.round_score") == 628950224);
static_assert(StringHash("é😀x") == 1322260780);

TEST(Text, CountsUtf16UnitsAndSurvivesMalformedBytes) {
    // é takes one UTF-16 unit and 😀 a surrogate pair, which makes 3.
    EXPECT_EQ(Utf16Length("é😀"), 3);
    // Units 1 and 2 are é and the first half of 😀; the half character is dropped instead of being
    // written as broken UTF-8.
    EXPECT_EQ(Utf16Substring("aé😀b", 1, 2), "é");
    EXPECT_EQ(Utf16Substring("aé😀b", 2), "😀b");
    EXPECT_EQ(ToUtf8(ToUtf16("é😀")), "é😀");
    // These code points lie at the edges where UTF-8 grows from two to three to four bytes, and on
    // both sides of the surrogate range.
    for (const char32_t code :
         {U'a', U'\u07FF', U'\u0800', U'\uD7FF', U'\uE000', U'\uFFFF', U'\U00010000', U'\U0010FFFF'}) {
        EXPECT_EQ(ToUtf8(code), ToUtf8(std::u32string_view(&code, 1))) << static_cast<int>(code);
    }
    EXPECT_EQ(ToUtf8(char32_t{0xD800}), "\uFFFD");
    // The overlong three-byte form and the cut-off sequence at the end each become a single
    // replacement character, and the z between them survives.
    EXPECT_EQ(ToUtf16("\xE0\x80\x80z\xF0\x9F"), u"\uFFFDz\uFFFD");
    // One question mark stands for each UTF-16 unit: one for é, two for 😀.
    EXPECT_EQ(ToAscii("é😀a"), "???a");
}

TEST(Text, TrimsSplitsAndComparesUnicode) {
    EXPECT_EQ(Trim("\u00A0 à b\t\u3000"), "à b");
    EXPECT_THAT(Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(SplitAny("a b-", " -", SplitOptions::RemoveEmpty), ElementsAre("a", "b"));
    // Inserted text is not searched again, or this would never end.
    EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ToUpper("œuf ß"), "ŒUF ß");
    EXPECT_EQ(CamelCase("ÉtéChaud"), "étéChaud");
    EXPECT_EQ(RemoveDiacritics("Crème añejo"), "Creme anejo");
    // In byte order é would come after F.
    EXPECT_LT(CompareCollated("école", "Fable"), 0);
}

TEST(Format, FillsWhatItCanAndKeepsTheRest) {
    // Doubled braces give single ones, and a positive width pads on the left, a negative one on
    // the right. Items that cannot be filled, such as index 2 of two arguments, a name or a huge
    // width, stay as written.
    const std::pair<const char*, const char*> cases[] = {
        {"{1} {0} {0}", "x 7 7"}, {"{0:00}|{0,3}|{1,-2}|", "07|  7|x |"},   {"{{0}} {{{0}}}", "{0} {7}"},
        {"{ {0} }", "{ 7 }"},     {"{2} {name} {} {0", "{2} {name} {} {0"}, {"{0,99999999}", "{0,99999999}"}};
    for (const auto& [format, expected] : cases) {
        EXPECT_EQ(Format(format, 7, "x"), expected);
    }
    // Braces inside an argument are plain text and are not filled in a second pass.
    EXPECT_EQ(Format("{0} {1}", "{1}", 0.1f), "{1} 0.1");
    EXPECT_EQ(DicToString(std::map<std::string, bool>{{"a", true}}), "a='True' ");
    PLog::WarningFormatChannel("net", "{0} left", 2);
    EXPECT_TRUE(TestLog::Contains("[net] 2 left"));
}

TEST(Numbers, FollowTheirPatterns) {
    // Halves round away from zero by their decimal digits: 2.675 gives 2.68 although the nearest
    // double lies slightly below it. A negative value that rounds to zero loses its sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {1234567.5, "N0", "1,234,568"}, {2.675, "F2", "2.68"}, {-0.001, "F1", "0.0"},      {0.256, "P0", "26%"},
        {1.5, "0.##", "1.5"},           {2, "0.##", "2"},      {-1234, "#,##0", "-1,234"}, {45, "", "45"},
        {0.05, "0.00", "0.05"},         {0.5, "#.#", ".5"}};
    for (const auto& [value, pattern, expected] : cases) {
        EXPECT_EQ(FormatNumber(value, pattern), expected) << pattern;
    }
    // The width counts digits only, so the minus sign comes on top of the three.
    EXPECT_EQ(FormatInteger(-5, "D3"), "-005");
    EXPECT_EQ(FormatInteger(255, "X4"), "00FF");
}

TEST(Numbers, ParseWholeTextsOnly) {
    EXPECT_EQ(ParseInt(" +15 "), 15);
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", "1x", "+-1", "1.0", "2147483648"}) {
        EXPECT_FALSE(ParseInt(text)) << text;
    }
    EXPECT_FALSE(ParseFloat("nan"));
    EXPECT_EQ(VersionToFloat("1. 10.0", -1), 1.1f);
    EXPECT_EQ(VersionToFloat("", -1), -1);

    const std::map<std::string, std::string> data{{"word", "abc"}};
    // The fallback is for absent keys only: a present text that is no number gives 0.
    EXPECT_EQ(DictionaryExtension::TryGet(data, "word", 10), 0);
    EXPECT_EQ(DictionaryExtension::TryGet(data, "absent", 10), 10);
}

TEST(Numbers, OrdinalsAndBase30) {
    std::string suffixes;
    // 11, 12, 13 and 112 take "th" in spite of their last digit, and so does -1.
    for (const int value : {1, 2, 3, 4, 11, 12, 13, 21, 112, -1}) {
        suffixes += ToOrdinal(value) + " ";
    }
    EXPECT_EQ(suffixes, "st nd rd th th th th st th th ");
    EXPECT_EQ(ToBase30String(-31), "-11");
    EXPECT_EQ(ToBase30String(0), "");
    EXPECT_EQ(ToBase10Int("z"), 29);
    // The smallest int has no positive counterpart in 32 bits, so a conversion that simply negated
    // it would overflow.
    EXPECT_EQ(ToBase10Int(ToBase30String(INT32_MIN)), INT32_MIN);
    EXPECT_THROW(ToBase10Int("A"), std::invalid_argument);
    EXPECT_THROW(ToBase10Int("ZZZZZZZ"), std::invalid_argument);
}

TEST(Encoding, RoundTripsAndRefusesDamage) {
    // The lengths 0 to 3 cover every Base64 padding, and the explicit length keeps the zero byte
    // in the third entry.
    for (const Bytes& bytes : {Bytes(), Bytes("a"), Bytes("a\0", 2), Bytes("\xFF\xFE\xFD")}) {
        EXPECT_EQ(FromBase64(ToBase64(bytes) + "\n"), bytes);
        EXPECT_EQ(PercentDecode(PercentEncode(bytes)), bytes);
    }
    for (const char* text : {"YQ", "Y=Q=", "====", "Y!Q=", "YWJj----"}) {
        EXPECT_FALSE(FromBase64(text)) << text;
    }
    EXPECT_EQ(PercentDecode("%41%zz%4"), "A%zz%4");
    // The ampersand of an existing entity is escaped again, so the result shows the input
    // literally.
    EXPECT_EQ(EscapeMarkup("<b>&lt;"), "&lt;b&gt;&amp;lt;");
}

TEST(Regex, HandlesUnicodeEmptyMatchesAndLongInput) {
    EXPECT_EQ(Regex(R"((\w+) (\w+))").Replace("été chaud!", "$2 $1 $$"), "chaud été $!");
    // The pattern matches the empty text before é, between é and a, and at the end, but not
    // between the two bytes of é.
    EXPECT_EQ(Regex("x*").Replace("éa", "-"), "-é-a-");
    EXPECT_TRUE(Regex(Regex::Escape("É(.)"), Regex::Case::Insensitive).IsMatch("\xFF é(.)"));
    // A matcher that recursed once per repetition could run out of stack on this input.
    EXPECT_TRUE(Regex("^(a|b)*$").IsMatch(std::string(50'000, 'a')));
    EXPECT_THROW(Regex("("), std::invalid_argument);
}

} // namespace
} // namespace plinkary
