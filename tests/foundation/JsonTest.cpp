/*
 * Holds ParseJson to the behaviour of the JSON library's strict parser by giving both the same
 * text and comparing the dumps, or the word "error". The first test uses hand-picked edge cases,
 * the second thousands of randomly damaged copies of one document. No expected values are listed,
 * so the library decides what is right.
 */
#include "foundation/json/Json.h"

#include <gtest/gtest.h>

#include <random>

namespace plinkary {
namespace {

/// What the JSON library's own strict reader makes of the text, dumped so that 1 and 1.0 differ; "error" when it
/// refuses it.
std::string LibraryReading(std::string_view text) {
    // Json::exception is the base of the library's errors, so a number too large to hold, such as
    // 1e309, counts as a refusal just like bad syntax.
    try {
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true).dump();
    } catch (const Json::exception&) {
        return "error";
    }
}

std::string OurReading(std::string_view text) {
    // Only JsonError counts as a refusal. Another kind of exception escapes from here and fails
    // the test.
    try {
        return ParseJson(text).dump();
    } catch (const JsonError&) {
        return "error";
    }
}

TEST(Json, ReadsEveryTextAsTheLibrarysStrictReaderDoes) {
    // The last two texts are given a length because they contain a NUL, which would otherwise end
    // them early: "[\0]" is 3 bytes.
    const std::vector<std::string> texts{
        // Numbers at the edges of each kind, and forms that are not numbers.
        "0", "-0", "-0.0", "1", "01", "-01", "1.", ".5", "+1", "-", "1e", "1e+", "1E-2", "2.5e+3", "1e308", "1e309",
        "-1e309", "1e-400", "-1e-400", "4.9e-324", "2.2250738585072011e-308", "0.1", "123456789012345678901234",
        "9223372036854775807", "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
        "18446744073709551615", "18446744073709551616", "0.000000000000000000001e400", "100000e-5", "1x", "[1,]",
        // Strings: escapes, surrogates, control characters and every kind of bad UTF-8.
        R"("")", R"("a\"b\\c\/d\be\ff\ng\rh\ti")", R"("\u0000")", R"("\u00e9\u20AC")", R"("\ud83d\ude00")",
        R"("\ud83d")", R"("\ude00")", R"("\ud83dx")", R"("\ud83d\u0041")", R"("\u12")", R"("\x")", "\"a\tb\"",
        "\"\x7F\"", "\"caf\xC3\xA9\"", "\"\xC3\"", "\"\xC0\x80\"", "\"\xC1\xBF\"", "\"\xE0\x9F\xBF\"",
        "\"\xE0\xA0\x80\"", "\"\xED\xA0\x80\"", "\"\xED\x9F\xBF\"", "\"\xEF\xBF\xBF\"", "\"\xF0\x8F\xBF\xBF\"",
        "\"\xF0\x90\x80\x80\"", "\"\xF4\x8F\xBF\xBF\"", "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\x80\"",
        "\"\xE2\x82\"", "\"unterminated",
        // Structure, white space, comments and the byte-order mark.
        "", " ", "{}", "[]", "{ }", "[ [ ] , { } ]", R"({"a":1,"a":2,"b":[true,false,null]})", R"({"a" 1})",
        R"({"a":})", R"({,})", R"({"a":1,})", R"({1:2})", "[1 2]", "[1,,2]", "true", "tru", "truex", "nul", "null ",
        "\t\r\n[1]\n", "[1] 2", "// note\n1", "1 // note", "1 /* note */", "/* a */ [ /* b */ 1 /* c */ ]", "/* open",
        "/ 1", "/*/ 1", "/**/1", "[1]//", "\xEF\xBB\xBF[1]", "\xEF\xBB[1]", "[1]\xEF\xBB\xBF", std::string("[\0]", 3),
        std::string("\"a\0b\"", 5)};
    for (const std::string& text : texts) {
        EXPECT_EQ(OurReading(text), LibraryReading(text)) << "text: " << text;
    }
}

TEST(Json, ReadsDamagedCopiesOfADocumentAsTheLibraryDoes) {
    const std::string document =
        R"({"id":"ES_AN_001","name":"Mam\u00edferos","isUS":false,"sensitivity":0.2,"icon":"🦁","difficulty":-3,)"
        R"( "answers":[{"answer":"Le\u00f3n","synonyms":["leona","leones"],"rarity":0},{"answer":"Ca\"ba\\llo"}],)"
        R"( /* spare */ "big":18446744073709551615,"tiny":1e-320,"nested":[[{"a":[null]}]]})";
    // The document must be readable at first. If it were not, nearly every damaged copy would be
    // refused by both readers and the comparison would show little.
    ASSERT_NE(OurReading(document), "error");
    EXPECT_EQ(OurReading(document), LibraryReading(document));
    // The fixed seed, used through remainders instead of a library distribution, gives the same
    // copies on every run and platform.
    std::mt19937 random(7);
    // Besides JSON's own characters it holds bytes that start or continue a UTF-8 sequence, so
    // that damage can also break the encoding.
    const std::string alphabet = "{}[]\":,.-+eE0123456789 \\/*tfnu\n\x80\xC3\xED\xF0";
    int refused = 0;
    for (int copy = 0; copy < 4000; ++copy) {
        std::string text = document;
        // A copy gets one to three changes: copy 5 gets 1 + 5 % 3 = 3.
        for (int change = 1 + copy % 3; change > 0; --change) {
            // The size cannot reach zero here, since three erasures take at most 12 bytes from a
            // document of some hundreds.
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
            case 0:
                text[at] = alphabet[random() % alphabet.size()];
                break;
            case 1:
                text.erase(at, 1 + random() % 4);
                break;
            default:
                text.insert(at, 1, alphabet[random() % alphabet.size()]);
            }
        }
        const std::string ours = OurReading(text);
        ASSERT_EQ(ours, LibraryReading(text)) << "text: " << text;
        refused += ours == "error";
    }
    // Both kinds of outcome were compared many times.
    EXPECT_GT(refused, 1000);
    EXPECT_LT(refused, 3900);
}

} // namespace
} // namespace plinkary
