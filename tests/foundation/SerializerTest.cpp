/*
 * Defines small records that each bring some feature of the serializer into play, such as
 * subtypes, private members, filtered slots and values that read back differently, and sends them
 * through text, JSON values, population and copying. Many checks compare two of these routes with
 * each other, so a change to one has to be matched in the other. Base records name their subtypes
 * in RegisterSubtypes, which the tests do not call themselves; the names given there are what the
 * tags in the texts refer to.
 */
#include "foundation/json/Serializer.h"

#include "foundation/collections/OrderedMap.h"
#include "foundation/json/Json.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/math/Vector.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace plinkary {
namespace {

// Rare is 3 rather than 1, so that writing an enumerator's position instead of its value would
// show.
enum class Rarity { Common, Rare = 3 };
PV_ENUM(Rarity, Common, Rare)

struct Asset {
    virtual ~Asset() = default;
    std::string name;

    PV_RECORD(Asset, (), name)
    PV_RECORD_TRAITS(DataAsset)
};

// An element that cannot be read as a Mode becomes null in its list instead of failing the whole
// read, outside strict mode. Visual has no such trait and throws.
struct Mode : Asset {
    bool enable = false;

    static void RegisterSubtypes();
    PV_RECORD(Mode, (Asset), enable)
    PV_RECORD_TRAITS(NullWhenUnreadable)
};

// Not a record itself, so elapsed does not appear in the JSON of a ComboMode.
struct Ticking {
    virtual ~Ticking() = default;
    int elapsed = 0;
};

// Its record base is not its first base, so a wrong pointer cast would show.
struct ComboMode : Ticking, Mode {
    int points = 0;

    PV_RECORD(ComboMode, (Mode), points)
};

void Mode::RegisterSubtypes() {
    RegisterSubtype<ComboMode>("Game.Core.ComboMode");
}

// Carries its "$type" even when written by itself, where a ComboMode has none unless the options
// ask for it.
struct Visual {
    virtual ~Visual() = default;

    static void RegisterSubtypes();
    PV_RECORD(Visual, ())
    PV_RECORD_TRAITS(AlwaysTagged)
};

struct Picture : Visual {
    std::string url;

    PV_RECORD(Picture, (Visual), url)
};

void Visual::RegisterSubtypes() {
    RegisterSubtype<Picture>("Game.Picture");
}

using Modes = std::vector<std::shared_ptr<Mode>>;

class Match {
public:
    std::string id;
    int rounds = 5;
    Rarity rarity = Rarity::Common;
    std::optional<float> ratio;
    DateTime updated;
    Vector2 spot;
    std::set<int> seen;
    OrderedMap<std::string, std::int64_t> scores;
    Modes modes;

    // Listed in the record as a method: its result is written like a member, but a text cannot set
    // it. Reading "Resigned":true without a "resign" member leaves it false.
    bool Resigned() const { return !_resign.empty(); }

private:
    std::string _resign;

    PV_RECORD(Match, (), id, rounds, rarity, ratio, (updated, "updatedTime", AsTicks), spot, seen, scores, modes,
              (_resign, "resign"), Resigned)
};

// The numbers catch a detour through double: 9007199254740993 is 2^53 + 1 and would come back
// ending in 2, and the tick count would lose its final 1. The key "z" stands before "a" to catch
// sorting. The ratio has to be written as 0.1, not as the longer digits of the float widened to
// double.
constexpr std::string_view MatchText =
    R"({"id":"é","rounds":2,"rarity":3,"ratio":0.1,"updatedTime":638400000000000001,"spot":{"x":1.0,"y":2.5},)"
    R"("seen":[1,2],"scores":{"z":9007199254740993,"a":-1},"modes":[{"$type":"Game.Core.ComboMode, PlinkaryVorn",)"
    R"("name":"combo","enable":true,"points":7},{"name":"","enable":false},null],"resign":"me","Resigned":true})";

template <class T>
std::string ErrorOf(std::string_view text, const JsonOptions& options = {}) {
    // Only JsonError is turned into text, so another kind of exception fails the calling test.
    try {
        Deserialize<T>(text, options);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Serializer, KeepsOrderTypesAndExactValues) {
    const auto match = Deserialize<Match>(MatchText);
    EXPECT_EQ(match.scores.at("z"), 9007199254740993);
    EXPECT_EQ(dynamic_cast<ComboMode&>(*match.modes[0]).points, 7);
    // Whole texts are compared, so member order, number forms and the tag must all come back
    // exactly. The line below sends the same record through a JSON value as well.
    EXPECT_EQ(Serialize(match), MatchText);
    EXPECT_EQ(Serialize(FromJsonValue<Match>(ToJsonValue(match))), MatchText);
}

TEST(Serializer, EnumsAreNumbersUnlessAskedForAndKeysByName) {
    EXPECT_EQ(Serialize(Rarity::Rare, {.enumsAsNames = true}), R"("Rare")");
    EXPECT_EQ(Deserialize<Rarity>(R"("rare")"), Rarity::Rare);
    using Table = std::map<Rarity, std::map<int, bool>>;
    // The key "3" is read by number yet written as "Rare": enum keys use the name without being
    // asked to, while an enum held as a value is written as its number by default. The int key
    // keeps its digits.
    EXPECT_EQ(Serialize(Deserialize<Table>(R"({"3":{"-4":true}})")), R"({"Rare":{"-4":true}})");
}

TEST(Serializer, LoadsWhatMatchesFromOtherShapes) {
    // Without strict mode the reader matches keys regardless of case, turns 12 into "12" and "3"
    // into 3, accepts null for a set and passes over unknown members.
    const auto match = Deserialize<Match>(R"({"ID":12,"rounds":"3","seen":null,"extra":[{}],"Resigned":true})");
    EXPECT_EQ(match.id, "12");
    EXPECT_EQ(match.rounds, 3);
    EXPECT_FALSE(match.Resigned());
}

TEST(Serializer, ErrorsNameTheKeyPath) {
    const JsonOptions strict{.strict = true};
    // 2147483648 is one more than the largest 32-bit int. The index in the path counts from zero.
    EXPECT_EQ(ErrorOf<Match>(R"({"seen":[1,2147483648]})"), "seen[1]: the number is out of range");
    EXPECT_EQ(ErrorOf<Match>(R"({"rarity":"Epic"})"), "rarity: unknown name");
    EXPECT_EQ(ErrorOf<Match>(R"({"scores":{"a":1e300}})"), "scores.a: expected a whole number");
    EXPECT_EQ(ErrorOf<Match>("[]"), "JSON: expected an object");
    EXPECT_EQ(ErrorOf<Match>(R"({"rounds":"3"})", strict), "rounds: expected a whole number");
    // The short name "ComboMode" under the plain key "type" also finds the subtype, which is why
    // the message can name it. In strict mode the error gets through although Mode is marked to
    // become null when unreadable.
    EXPECT_EQ(ErrorOf<Match>(R"({"modes":[{"type":"ComboMode","pionts":1}]})", strict),
              "modes[0].pionts: ComboMode has no such member");
    // Strict mode accepts what the serializer itself writes, including "Resigned", which cannot be
    // set.
    EXPECT_EQ(ErrorOf<Match>(MatchText, strict), "no error");
}

TEST(Serializer, PopulateReplacesOnlyWhatIsGiven) {
    auto match = Deserialize<Match>(MatchText);
    // A member that is given is replaced whole, not merged: seen loses 1 and 2, and spot goes from
    // (1, 2.5) to (4, 0) because y is missing. Members that are not mentioned keep their values,
    // as rounds does.
    Populate(match, R"({"seen":[9],"spot":{"x":4}})");
    EXPECT_EQ(match.seen, std::set<int>{9});
    EXPECT_EQ(match.spot, (Vector2{4, 0}));
    EXPECT_EQ(match.rounds, 2);

    // The first element is good and the second is not. The set must keep its old content, so a
    // half-read one may not be stored.
    EXPECT_THROW(Populate(match, R"({"seen":[1,{}]})"), JsonError);
    EXPECT_EQ(match.seen, std::set<int>{9});

    // The reference is to a Mode, but points belongs to ComboMode: population goes by the real
    // type of the object.
    Populate(*match.modes[0], R"({"points":8})");
    EXPECT_EQ(Serialize(match.modes[0]), R"({"name":"combo","enable":true,"points":8})");
}

TEST(Serializer, TagsResolveOnlyAmongSubtypesOfTheDeclaredType) {
    const auto picture = Deserialize<std::shared_ptr<Visual>>(R"({"type":"Game.Picture","url":"u"})");
    EXPECT_EQ(Serialize(picture), R"({"$type":"Game.Picture","url":"u"})");

    // The first three elements fail in different ways: a tag from another family, an unknown tag
    // and a number. They become null in place, so the list keeps its length and the last element
    // its index.
    const auto modes = Deserialize<Modes>(R"([{"$type":"Game.Picture"},{"type":"Nope"},7,{"type":"ComboMode"}])");
    ASSERT_EQ(modes.size(), 4u);
    EXPECT_FALSE(modes[0] || modes[1] || modes[2]);
    EXPECT_TRUE(std::dynamic_pointer_cast<ComboMode>(modes[3]));
    EXPECT_THROW(Deserialize<std::shared_ptr<Visual>>(R"({"$type":"Game.Core.ComboMode"})"), JsonError);
}

TEST(Serializer, ReferencesGiveTheSameObjectAndAreTypeChecked) {
    // The table outlives a single call, so the later reads with the same options still find the
    // object stored under "a".
    JsonReferences references;
    const JsonOptions shared{.references = &references};
    // The third element refers to an unknown "b" but also names a type, so it gives a new object
    // instead of an error.
    const auto modes =
        Deserialize<Modes>(R"([{"$id":"a","type":"ComboMode"},{"$ref":"a"},{"$ref":"b","type":"ComboMode"}])", shared);
    EXPECT_EQ(modes[0], modes[1]);
    EXPECT_TRUE(modes[2] && modes[2] != modes[0]);
    // A reference may be read as a base of the stored object's type; asking for an unrelated type
    // throws.
    EXPECT_EQ(Deserialize<std::shared_ptr<Asset>>(R"({"$ref":"a"})", shared), modes[0]);
    EXPECT_THROW(Deserialize<std::shared_ptr<Visual>>(R"({"$ref":"a"})", shared), JsonError);

    // Two places that shared one object share one copy, and that copy is separate from the source.
    const Modes copies = DeepCopy(modes);
    EXPECT_EQ(copies[0], copies[1]);
    EXPECT_NE(copies[0], modes[0]);
    EXPECT_TRUE(std::dynamic_pointer_cast<ComboMode>(DeepCopy(modes[0])));
}

struct Link {
    std::shared_ptr<Link> next;

    PV_RECORD(Link, (), next)
};

TEST(Serializer, RefusesCyclesAndUnregisteredSubtypes) {
    const auto link = std::make_shared<Link>();
    link->next = link;
    EXPECT_THROW(Serialize(link), JsonError);
    // Breaks the cycle, as the link would otherwise keep itself alive for ever.
    link->next.reset();

    // Inherits the record of Mode but is not registered under a name, so no tag could tell a
    // reader what to make.
    struct Unlisted : Mode {};
    EXPECT_THROW(Serialize(Modes{std::make_shared<Unlisted>()}), JsonError);
}

struct Saved {
    virtual ~Saved() = default;

    PV_RECORD(Saved, ())
    PV_RECORD_TRAITS(ProfileRecord)
};

struct Identity : Saved {
    std::optional<std::string> nick;
    int level = 1;

    PV_RECORD(Identity, (Saved), nick, level)
    PV_RECORD_TRAITS(PlayerSummaryCloudData)
};

struct Cache : Saved {
    PV_RECORD(Cache, (Saved))
    PV_RECORD_TRAITS(IgnoreProfileData)
};

struct Play : Saved {
    Modes modes{std::make_shared<ComboMode>()};

    PV_RECORD(Play, (Saved), modes)
};

// The three slots differ in where they travel: Identity goes into both the profile and the
// summary, Play into the profile alone, and Cache into neither.
struct Player {
    RecordSlots records{{SlotOf<Identity>("identity"), SlotOf<Cache>("cache"), SlotOf<Play>("play")}};
    std::string name = "default";

    PV_RECORD(Player, (), records, name)
};

TEST(Serializer, CloudCopiesFilterTheRecordsOfAnAggregate) {
    Player player;
    // Slots without a record are written as null, but the ignored cache slot is left out
    // altogether.
    EXPECT_EQ(JsonExtensions::ToJson(player), R"({"identity":null,"play":null,"name":"default"})");
    for (std::size_t index = 0; index < player.records.Size(); ++index) {
        player.records.Create(index);
    }
    const std::string profile = JsonExtensions::ToJson(player);
    // The tag key appears as "@type@" here, and JsonTo turns it back, which the round trip below
    // relies on.
    EXPECT_EQ(profile, R"({"identity":{"nick":null,"level":1},"play":{"modes":[{"@type@":)"
                       R"("Game.Core.ComboMode, PlinkaryVorn","enable":false,"points":0}]},"name":"default"})");
    // The summary leaves out play because of its kind, although the slot is filled, and nick
    // because it is null.
    EXPECT_EQ(JsonExtensions::ToJson(player, JsonExtensions::updateSummaryJsonSetting),
              R"({"identity":{"level":1},"name":"default"})");
    EXPECT_EQ(JsonExtensions::ToJson(JsonExtensions::JsonTo<Player>(profile)), profile);
    // The ignored slot is passed over on reading too, so it stays empty even when the text has a
    // "cache" member.
    EXPECT_FALSE(JsonExtensions::JsonTo<Player>(R"({"cache":{}})")->records.Get<Cache>());
}

TEST(Serializer, OneSlotIsReadPopulatedAndWrittenByItself) {
    RecordSlots records = Player().records;
    // Reading creates the record in the slot. Populate then changes that same object, so the
    // pointer taken in between sees the new level.
    records.Read(0, R"({"nick":"Ann"})");
    const auto identity = records.Get<Identity>();
    records.Populate(0, R"({"level":4})");
    EXPECT_EQ(identity->level, 4);
    EXPECT_EQ(records.Write(0), R"({"nick":"Ann","level":4})");
    EXPECT_EQ(Serialize(*records.As<Saved>(0)), records.Write(0));
    // Asking for a type that the slot's record does not have gives null.
    EXPECT_FALSE(records.As<Cache>(0));
    // Slot 1 has no record to fill in, and populating it throws instead of making one.
    EXPECT_THROW(records.Populate(1, "{}"), JsonError);
}

// Text is written straight from the records rather than through a value; saves depend on it being byte for byte what
// the value would dump.
TEST(Serializer, TextIsWhatTheValueDumpsUnderEveryOption) {
    auto match = Deserialize<Match>(MatchText);
    const auto combo = match.modes[0];
    // The same object now stands twice in the list, so that preserveReferences has a repeat to
    // deal with.
    match.modes.push_back(combo);
    // Keys need the same escapes as values, so this one holds a quote, a backslash and control
    // characters.
    match.scores["q\"\\\x01\x7F\n"] = 0;
    // The faults of UTF-8 (overlong, a surrogate, beyond the last code point...) stand each in a text of its own, as
    // the first fault in a text hands the whole of it to the dump.
    const std::vector<std::string> texts{"",
                                         "plain",
                                         "\"\\/\b\f\n\r\t\x01\x1F\x7F",
                                         "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
                                         "\xFF",
                                         "a\xE2\x82",
                                         "\xC3\xA9\xC3",
                                         "\xC0\xAF",
                                         "\xE0\x9F\xBF",
                                         "\xED\xA0\x80",
                                         "\xF0\x8F\xBF\xBF",
                                         "\xF4\x90\x80\x80",
                                         "\xF5\x80\x80\x80",
                                         "\xE2\x28\xA1"};
    // NaN and infinity have no JSON number form. With 14 texts and 7 ratios, each ratio is used
    // twice.
    const std::vector<std::optional<float>> ratios{std::nullopt, 0.1F, -0.0F, 1e30F, 3.0F, NAN, INFINITY};
    const std::vector<JsonOptions> options{{},
                                           {.omitNulls = true},
                                           {.preserveReferences = true},
                                           {.tagRoot = true, .enumsAsNames = true},
                                           {.typeNames = false},
                                           {.filter = MemberFilter::FieldsOnly},
                                           {.filter = MemberFilter::IgnoreSO, .omitNulls = true}};
    for (std::size_t index = 0; index < texts.size(); ++index) {
        match.id = texts[index];
        // Taken from the other end, so that id and name differ: text 0 goes with text 13, text 6
        // with text 7.
        combo->name = texts[texts.size() - 1 - index];
        match.ratio = ratios[index % ratios.size()];
        for (const JsonOptions& option : options) {
            EXPECT_EQ(Serialize(match, option), DumpJson(ToJsonValue(match, option))) << "text " << index;
            // Puts the same texts through a plain map as well, once as the key and once as the
            // value.
            EXPECT_EQ(Serialize(std::map<std::string, std::string>{{match.id, combo->name}}, option),
                      DumpJson(Json::object({{match.id, combo->name}})));
        }
    }

    // Plain text passes eight bytes at a time: one byte that needs care, at each place of a long text.
    for (const std::string special : {"\"", "\\", "\x01", "\x1F", "\x80", "\x9F", "\xC2\x80", "\xC3\xA9", "\xFF"}) {
        // Places 0 to 20 cover each offset within the first two groups of eight and within the
        // shorter tail behind them.
        for (std::size_t place = 0; place <= 20; ++place) {
            const std::string text = std::string(place, 'a') + special + std::string(20 - place, '~');
            ASSERT_EQ(Serialize(text), DumpJson(text)) << testing::PrintToString(text);
        }
    }
    std::mt19937 random(7);
    // Quotes, control bytes, and UTF-8 lead and continuation bytes mix here, so random picks give
    // both whole and broken sequences.
    const std::string bytes = std::string("ab\"\\\x01\x7F\x80\xBF\xC2\xDF\xE0\xED\xF0\xF4\xFF") + "\xC3\xA9";
    for (int round = 0; round < 2000; ++round) {
        // Up to 12 bytes, so a text can end inside the first group of eight, just after it or a
        // few bytes beyond.
        std::string text(std::uniform_int_distribution<std::size_t>(0, 12)(random), ' ');
        for (char& byte : text) {
            byte = bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)];
        }
        ASSERT_EQ(Serialize(text), DumpJson(text)) << testing::PrintToString(text);
    }
}

TEST(Serializer, MemberTextsAreTheTextsOwnPieces) {
    auto match = Deserialize<Match>(MatchText);
    // An empty ratio is written as null and dropped under omitNulls, which accounts for 10 members
    // instead of 11.
    match.ratio.reset();
    for (const JsonOptions& option : {JsonOptions{}, JsonOptions{.omitNulls = true}}) {
        const auto members = JsonSource::Of(match).ToMemberTexts(option);
        ASSERT_TRUE(members);
        std::string joined;
        for (const auto& [key, text] : *members) {
            // Joins the pieces with braces, commas and dumped keys, which has to rebuild the text
            // of the whole record exactly.
            joined += (joined.empty() ? "{" : ",") + DumpJson(key) + ":" + text;
        }
        EXPECT_EQ(joined + "}", Serialize(match, option));
        EXPECT_EQ(members->size(), option.omitNulls ? 10U : 11U);
    }
    // A list has no members, so the result itself is empty. An empty map gives a result that holds
    // zero pieces.
    EXPECT_FALSE(JsonSource::Of(Modes{}).ToMemberTexts({}));
    EXPECT_EQ(JsonSource::Of(std::map<std::string, int>{}).ToMemberTexts({})->size(), 0U);
    // Written whole, it has no pieces, rather than none at all.
    EXPECT_FALSE(JsonSource::Of(Json::object({{"a", 1}, {"b", 2}})).ToMemberTexts({}));
}

// What a read does to a record besides filling it in: nulls dropped, a tick count's kind lost, members with no copy of
// their own (a date as text, a value) read back through JSON.
struct Tidied {
    std::vector<std::shared_ptr<Link>> links;
    DateTime ticks;
    DateTime stamp;
    Json extra;
    float ratio = 0;
    std::vector<std::shared_ptr<Visual>> visuals;
    int reads = 0;

    std::size_t Count() const { return links.size(); }

private:
    // Runs once the members are filled in. As reads is itself a member, a copy shows the source's
    // count plus one, and a second run by mistake would show as well.
    void OnDeserialized() {
        std::erase(links, nullptr);
        ++reads;
    }

    PV_RECORD(Tidied, (), links, (ticks, "ticks", AsTicks), stamp, extra, ratio, visuals, reads, Count)
};

// Without a "$type", a member named "type" can name the subtype that is read back.
struct Shape {
    virtual ~Shape() = default;
    std::string type;

    static void RegisterSubtypes();
    PV_RECORD(Shape, (), type)
};

struct Circle : Shape {
    int radius = 1;

    PV_RECORD(Circle, (Shape), radius)
};

// Registered, but its record does not list the base, so the reader takes its tag for no kind of Shape.
struct Loose : Shape {
    int size = 2;

    PV_RECORD(Loose, (), size)
};

void Shape::RegisterSubtypes() {
    RegisterSubtype<Circle>("Circle");
    RegisterSubtype<Loose>("Loose");
}

// A kind that the reader cannot make.
struct Fixed : Mode {
    // Declaring this constructor leaves the type without a default one, so there is no way to make
    // an object before filling it.
    explicit Fixed(int) {}
    std::shared_ptr<Link> link;

    PV_RECORD(Fixed, (Mode), link)
};

// A member keyed "$type", which the reader takes for the tag.
struct Marked {
    virtual ~Marked() = default;
    std::string kind;

    static void RegisterSubtypes();
    PV_RECORD(Marked, (), (kind, "$type"))
};

struct Stamp : Marked {
    int count = 0;

    PV_RECORD(Stamp, (Marked), count)
};

void Marked::RegisterSubtypes() {
    RegisterSubtype<Stamp>("Game.Stamp");
}

// Always written with a tag, even held by value, and given none.
struct Badge {
    int level = 0;

    PV_RECORD(Badge, (), level)
    PV_RECORD_TRAITS(AlwaysTagged)
};

// Values that are written as null, which an optional reads back as none.
struct Nulls {
    std::optional<std::shared_ptr<Link>> link;
    std::optional<std::optional<int>> count;
    std::vector<std::optional<std::shared_ptr<Link>>> links;
    std::map<std::string, std::optional<std::optional<int>>> counts;

    PV_RECORD(Nulls, (), link, count, links, counts)
};

struct Badged {
    Badge badge;

    PV_RECORD(Badged, (), badge)
};

// Gathers the awkward cases under one root, so that one comparison covers them nested in lists and
// members.
struct Holder {
    std::vector<std::shared_ptr<Shape>> shapes;
    Modes modes;
    Player player;
    Tidied tidied;

    PV_RECORD(Holder, (), shapes, modes, player, tidied)
};

template <class T>
std::shared_ptr<T> RoundTrip(const T& record) {
    // This is the yardstick for CopyRecord: write the record to a JSON value and read that back as
    // a new object.
    return FromJsonValue<std::shared_ptr<T>>(ToJsonValue(record));
}

// The real type and the text of the record made, or the error without the path, which differs where the copy goes
// through JSON.
template <class T, class Make>
std::string Outcome(const Make& make) {
    const auto errorOf = [](const JsonError& error) {
        const std::string_view message = error.what();
        // "rarity: unknown name" leaves " unknown name". When there is no ": " in the message,
        // npos + 1 wraps round to 0 and the whole of it is kept.
        return std::string(message.substr(message.find(": ") + 1));
    };
    std::shared_ptr<T> made;
    try {
        made = make();
    } catch (const JsonError& error) {
        return "throws " + errorOf(error);
    }
    if (!made) {
        return "null";
    }
    // A record may be made and still refuse to be written, for instance if it holds a cycle, so
    // writing has a try of its own and a different result text.
    try {
        return std::string(typeid(*made).name()) + " " + Serialize(made, {.tagRoot = true});
    } catch (const JsonError& error) {
        return "made, but unwritable: " + errorOf(error);
    }
}

// Holds finished text rather than records, so the sources may change after a row has been made.
struct Compared {
    std::string what;
    std::string copied;
    std::string read;
};

template <class T>
Compared Compare(std::string_view what, const T& record) {
    // Both ways start from the same record, and a refusal counts as an outcome too: if one way
    // throws, the other must throw with the same message.
    return {std::string(what), Outcome<T>([&] { return CopyRecord(record); }),
            Outcome<T>([&] { return RoundTrip(record); })};
}

TEST(Serializer, ACopyIsWhatReadingBackTheRecordsJsonGives) {
    auto match = Deserialize<Match>(MatchText);
    // One object now stands at both index 0 and index 3. Plain JSON writes it out twice, so the
    // copy must hold two separate objects, unlike DeepCopy.
    match.modes.push_back(match.modes.front());
    const auto copy = CopyRecord(match);
    EXPECT_TRUE(std::dynamic_pointer_cast<ComboMode>(copy->modes[0]));
    EXPECT_NE(copy->modes[0], match.modes[0]);
    EXPECT_NE(copy->modes[0], copy->modes[3]);

    // Without a registered name, writing a Fixed would be refused at once. With one, it can be
    // written, and it is the reading back that fails and gives null.
    RegisterSubtype<Fixed>("Game.Fixed");
    Holder holder;
    holder.shapes = {std::make_shared<Shape>(), std::make_shared<Circle>(), nullptr};
    // A plain Shape is written without "$type", so the reader takes its member "type" for the tag
    // and makes a Circle. The copy has to do the same.
    holder.shapes[0]->type = "Circle";
    holder.modes = {std::make_shared<Fixed>(1), std::make_shared<ComboMode>()};
    holder.player.records.Create(0);
    holder.player.name = "Ann";
    auto& tidied = holder.tidied;
    tidied.links = {std::make_shared<Link>(), nullptr};
    // Written as a tick count, which has no place for the kind, so the Utc given here cannot come
    // back from the JSON. The stamp below is written as text instead.
    tidied.ticks = DateTime::FromTicks(638'400'000'000'000'001, DateTimeKind::Utc);
    tidied.stamp = DateTime::FromTicks(638'400'000'000'000'001, DateTimeKind::Local);
    tidied.extra = Json::parse(R"({"b":[1,{"c":null}],"a":"x"})");
    tidied.ratio = std::nanf("");
    tidied.visuals = {std::make_shared<Picture>()};

    Nulls nulls;
    // The optional holds a value, and that value is a null pointer. This is not the same as an
    // empty optional, yet both are written as null.
    nulls.link.emplace(nullptr);
    nulls.count.emplace(std::nullopt);
    nulls.links = {std::optional<std::shared_ptr<Link>>(nullptr), std::make_shared<Link>()};
    nulls.counts = {{"none", std::optional<int>()}, {"one", 1}};
    Marked stamp;
    stamp.kind = "Game.Stamp";
    Marked unknown;
    unknown.kind = "Game.Unknown";
    Holder loose;
    loose.shapes = {std::make_shared<Loose>()};
    Holder cycle;
    auto fixed = std::make_shared<Fixed>(1);
    fixed->link = std::make_shared<Link>();
    // A cycle inside an object that the reader cannot make: the row below checks that both ways
    // deal with it alike.
    fixed->link->next = fixed->link;
    cycle.modes = {fixed};
    // The cast in the third row makes T a Mode while the object is a ComboMode, so the subtype
    // stands at the root, where no tag is written by default.
    const std::vector<Compared> rows{
        Compare("match", match),
        Compare("holder", holder),
        Compare("a subtype at the root", static_cast<const Mode&>(ComboMode())),
        Compare("optionals of what is written as null", nulls),
        Compare("a member keyed $type naming a kind", stamp),
        Compare("a member keyed $type naming nothing", unknown),
        Compare("a kind whose record does not list the base", loose),
        Compare("a kind the reader cannot make, holding a cycle", cycle),
        Compare("always tagged, held by value, with no tag", Badged()),
    };
    // Breaks the cycle so that the links can be freed. The rows are not affected, as they already
    // hold their texts.
    fixed->link->next.reset();
    for (const Compared& row : rows) {
        EXPECT_EQ(row.copied, row.read) << row.what;
    }
    // Held and empty optionals of null are written alike.
    const auto nullsCopy = CopyRecord(nulls);
    // What went in as an optional holding null comes out as an empty one, just as after reading
    // the JSON.
    EXPECT_FALSE(nullsCopy->link || nullsCopy->count || nullsCopy->links[0] || nullsCopy->counts.at("none"));

    const auto holderCopy = CopyRecord(holder);
    const auto holderRead = RoundTrip(holder);
    EXPECT_TRUE(std::dynamic_pointer_cast<Circle>(holderCopy->shapes[0]));
    // The Fixed cannot be made by the reader, and a Mode that cannot be read becomes null.
    EXPECT_FALSE(holderCopy->modes[0]);
    // Two links went in; the null one was erased by OnDeserialized, which also ran exactly once.
    EXPECT_EQ(holderCopy->tidied.links.size(), 1U);
    EXPECT_EQ(holderCopy->tidied.reads, 1);
    // Compared with the round trip instead of a fixed kind, since the point is that both ways
    // agree.
    EXPECT_EQ(holderCopy->tidied.ticks.Kind(), holderRead->tidied.ticks.Kind());
    EXPECT_EQ(holderCopy->tidied.stamp.Kind(), holderRead->tidied.stamp.Kind());
    EXPECT_NE(holderCopy->player.records.Get<Identity>(), holder.player.records.Get<Identity>());
}

TEST(Serializer, ACopyRefusesWhatTheWriteRefuses) {
    const auto link = std::make_shared<Link>();
    link->next = link;
    // The copy has to notice the cycle and throw, or it would follow next without end.
    EXPECT_THROW(CopyRecord(*link), JsonError);
    link->next.reset();

    struct Unlisted : Mode {};
    Match match;
    match.modes = {std::make_shared<Unlisted>()};
    EXPECT_THROW(CopyRecord(match), JsonError);
}

TEST(JsonExtensions, ReplacesWholeTokensOnly) {
    const std::vector<std::string> texts{"$id", "a $id"};
    // A text that is exactly "$id" is replaced, even as a value and not a key, while "a $id"
    // merely contains it and stays as it is. Reading reverses this.
    EXPECT_EQ(JsonExtensions::ToJson(texts), R"(["@id@","a $id"])");
    EXPECT_EQ(JsonExtensions::JsonTo<std::vector<std::string>>(R"(["@id@","a $id"])"), texts);
}

TEST(Json, RefusesBadTextWithoutRepeatingIt) {
    // The texts fail in different ways: cut short, bad UTF-8, empty, a number too large, extra
    // text after the value, and nesting 100,000 deep, which must end in an error and not exhaust
    // the stack.
    for (const std::string& text : {std::string(R"({"token":"secret)"), std::string("\"secret\xFF\""), std::string(),
                                    std::string("1e999"), std::string("{} secret"), std::string(100'000, '[')}) {
        const std::string error = ErrorOf<Json>(text);
        EXPECT_NE(error, "no error");
        // The message may describe the problem but must not quote the input, which could hold
        // private data.
        EXPECT_EQ(error.find("secret"), std::string::npos);
    }
    // A repeated key keeps its first place and takes its last value. The longer object below shows
    // the same with nine different keys.
    EXPECT_EQ(DumpJson(ParseJson("\xEF\xBB\xBF{\"b\":1, /* note */ \"a\":[{}],\"b\":2}")), R"({"b":2,"a":[{}]})");
    EXPECT_EQ(DumpJson(ParseJson(R"({"j":1,"b":1,"c":1,"d":1,"e":1,"f":1,"g":1,"h":1,"i":1,"j":2})")),
              R"({"j":2,"b":1,"c":1,"d":1,"e":1,"f":1,"g":1,"h":1,"i":1})");
    // Writing does not refuse a bad byte as reading does, but puts the replacement character
    // U+FFFD in its place.
    EXPECT_EQ(DumpJson("a\xFF"), "\"a\uFFFD\"");
}

} // namespace
} // namespace plinkary
