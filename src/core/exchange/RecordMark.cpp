/*
 * Turns a change to a profile record into two JSON merge patches, one forward and one back, by
 * writing the record out before and after the change and comparing the results. Applying or
 * undoing a mark merges its patch into the record's present JSON and reads back only top-level
 * members that the patch names. A record is found by its type when the mark is made and by its key
 * afterwards, in whichever profile is current at that moment.
 */
#include "core/exchange/RecordMark.h"

#include "core/saves/GameData.h"
#include "core/state/Locator.h"
#include "foundation/Log.h"
#include "foundation/json/Json.h"
#include "foundation/json/Serializer.h"

namespace plinkary {
namespace {

/// What turns `from` into `to` as a merge patch; lists are replaced whole.
Json Difference(const Json& from, const Json& to) {
    if (!from.is_object() || !to.is_object()) {
        return to;
    }
    // Holds only what differs: from {"a":1,"b":{"c":2,"d":3}} to {"b":{"c":5,"d":3}} the patch is
    // {"b":{"c":5},"a":null}.
    Json patch = Json::object();
    for (const auto& [key, value] : to.items()) {
        if (const auto before = from.find(key); before == from.end()) {
            patch[key] = value;
        } else if (*before != value) {
            patch[key] = Difference(*before, value);
        }
    }
    for (const auto& [key, value] : from.items()) {
        if (!to.contains(key)) {
            // Null is how a merge patch says that a member is removed.
            patch[key] = nullptr;
        }
    }
    return patch;
}

using MemberTexts = std::vector<std::pair<std::string, std::string>>;

/// A record's JSON as texts of its members, or, when it is no object, as its value.
struct Written {
    std::optional<MemberTexts> members;
    Json value;
};

Written Write(const RecordSlots& records, std::size_t index) {
    const JsonSource source{&records.At(index), records.Slot(index).member.write};
    auto members = source.ToMemberTexts({});
    return members ? Written{std::move(members), nullptr} : Written{std::nullopt, ParseJson(source.ToText({}))};
}

const std::string* TextOf(const MemberTexts& members, std::string_view key) {
    const auto member = std::ranges::find(members, key, &MemberTexts::value_type::first);
    return member == members.end() ? nullptr : &member->second;
}

Json ValueOf(const Written& written) {
    if (!written.members) {
        return written.value;
    }
    Json object = Json::object();
    for (const auto& [key, text] : *written.members) {
        object[key] = ParseJson(text);
    }
    return object;
}

/// As `Difference` of the two values, but reading back only the members whose text differs: the player's matches,
/// written whole and read back before and after the game over's mark, made its tap the longest frame of a match.
Json Difference(const Written& from, const Written& to) {
    // With no members to compare on one of the sides, the whole new value becomes the patch.
    if (!from.members || !to.members) {
        return ValueOf(to);
    }
    Json patch = Json::object();
    for (const auto& [key, text] : *to.members) {
        if (const std::string* before = TextOf(*from.members, key); !before) {
            patch[key] = ParseJson(text);
        } else if (*before != text) {
            // Different texts can still parse to equal values, so the parsed values decide whether
            // the member enters the patch.
            if (const Json was = ParseJson(*before), is = ParseJson(text); was != is) {
                patch[key] = Difference(was, is);
            }
        }
    }
    for (const auto& [key, text] : *from.members) {
        if (!TextOf(*to.members, key)) {
            patch[key] = nullptr;
        }
    }
    return patch;
}

RecordSlots* CurrentRecords() {
    GameData* const saves = Locator<GameData>::Instance();
    return saves && saves->CurrentProfile() ? &saves->CurrentProfile()->Records() : nullptr;
}

bool Patch(const std::string& key, const std::string& patch) {
    RecordSlots* const records = CurrentRecords();
    const auto index = records ? records->IndexOf(key) : std::nullopt;
    // The patch is empty for a mark made without a record, and for the undo of a mark read back
    // from the held grants, since `undo` is not among the recorded members.
    if (!index || patch.empty()) {
        return false;
    }
    try {
        if (!records->At(*index)) {
            GameData::Instance().CurrentProfile()->GetData(*index);
        }
        const Json change = ParseJson(patch);
        // Merged into the record as it is now, not as it was when the mark was made, so that later
        // changes to members outside the patch survive.
        Json document = ParseJson(records->Write(*index));
        document.merge_patch(change);
        // Only the members the mark touched, so that what others hold of the rest stays theirs.
        Json touched = Json::object();
        // A touched member is passed on whole: with {"b":{"c":5}} merged over {"b":{"c":2,"d":3}},
        // the record is given {"b":{"c":5,"d":3}}, not the bare patch.
        for (const auto& [member, value] : change.items()) {
            if (const auto merged = document.find(member); merged != document.end()) {
                touched[member] = *merged;
            }
        }
        records->Populate(*index, DumpJson(touched));
        return true;
    } catch (const std::exception& failure) {
        Log::Error("The mark on {} cannot be made: {}", key, failure.what());
        return false;
    }
}

} // namespace

// `record` serves only to find the slot by its type; the JSON compared is that of the current
// profile's record, so `change` must act on that same object. Without a slot the change is still
// made, but the returned mark is empty: `Apply` then gives false and `Undo` changes nothing.
RecordMark RecordMark::Make(const IProfileData& record, const std::function<void()>& change) {
    RecordSlots* const records = CurrentRecords();
    const auto index = records ? records->IndexOf(typeid(record)) : std::nullopt;
    if (!index) {
        change();
        Log::Error("{} is not a record of the profile, so its mark does not travel", typeid(record).name());
        return {};
    }
    const Written before = Write(*records, *index);
    change();
    const Written after = Write(*records, *index);
    return {.record = records->Slot(*index).key,
            .change = DumpJson(Difference(before, after)),
            .undo = DumpJson(Difference(after, before))};
}

bool RecordMark::Apply() const {
    return Patch(record, change);
}

void RecordMark::Undo() const {
    Patch(record, undo);
}

bool RecordMark::Save() const {
    RecordSlots* const records = CurrentRecords();
    const auto index = records ? records->IndexOf(record) : std::nullopt;
    const auto saved = index ? records->As<IProfileData>(*index) : nullptr;
    // Having nothing to save counts as success: no current profile, an unknown key or an empty
    // slot all give true, and only a refused save gives false.
    return !saved || saved->Save();
}

} // namespace plinkary
