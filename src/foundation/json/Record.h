#pragma once

// All that the header of a record needs. Nothing is instantiated until a source file serialises the record.

#include "foundation/text/EnumNames.h"

#include <boost/preprocessor/control/iif.hpp>
#include <boost/preprocessor/punctuation/is_begin_parens.hpp>
#include <boost/preprocessor/punctuation/remove_parens.hpp>

/// Lists a record's JSON members (up to 64), in order, anywhere inside the class; private members may be named.
///
///     PV_RECORD(Match, (BaseRecord), id, rounds, Resigned, (_owner, "ownerId"), (updated, "updated", AsTicks))
///
/// `Bases` are the base classes that are records, in parentheses; their members come first. A member is a field, or a
/// const member function, which is written but never read. `(member, "key")` gives it another key, and
/// `(member, "key", Codec)` another JSON form.
///
/// A record may also declare `void OnDeserialized()`, which runs after each read, and a polymorphic base declares
/// `static void RegisterSubtypes()`, which calls RegisterSubtype for each kind (see Serializer.h).
#define PV_RECORD(Type, Bases, ...)                                                                                    \
    friend struct ::plinkary::RecordAccess;                                                                            \
    using DescribedRecord [[maybe_unused]] = Type;                                                                     \
    template <class Self, class Builder>                                                                               \
    static void DescribeRecord(Builder& builder) {                                                                     \
        builder.template Begin<BOOST_PP_REMOVE_PARENS(Bases)>(#Type);                                                  \
        __VA_OPT__(BOOST_PP_SEQ_FOR_EACH(PV_RECORD_MEMBER, ~, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)))                  \
    }

/// Marks a record and everything derived from it: `PV_RECORD_TRAITS(PlayerSummaryCloudData)`.
#define PV_RECORD_TRAITS(...)                                                                                          \
    static constexpr unsigned DeclaredTraits() {                                                                       \
        using enum ::plinkary::RecordTrait;                                                                            \
        return ::plinkary::TraitBits(__VA_ARGS__);                                                                     \
    }

#define PV_RECORD_MEMBER(r, data, member)                                                                              \
    BOOST_PP_IIF(BOOST_PP_IS_BEGIN_PARENS(member), PV_RECORD_KEYED, PV_RECORD_PLAIN)(member)
#define PV_RECORD_PLAIN(member) PV_RECORD_ADD(member, BOOST_PP_STRINGIZE(member))
#define PV_RECORD_KEYED(tuple) PV_RECORD_ADD tuple
#define PV_RECORD_ADD(member, key, ...) builder.template Add<&Self::member __VA_OPT__(, ) __VA_ARGS__>(key);

namespace plinkary {

struct RecordAccess;

/// Member codecs: a DateTime or TimeSpan as its number of ticks, and an enumeration always as its name.
struct AsTicks;
struct AsName;

enum class RecordTrait : unsigned {
    /// Always written with "$type", holding the full type name alone, which is then the only name accepted.
    AlwaysTagged = 1 << 0,
    /// One that cannot be read becomes a null pointer, and the rest of the document still loads.
    NullWhenUnreadable = 1 << 1,
    /// A configuration table or record: its "name" is left out of cloud copies and configuration JSON.
    DataAsset = 1 << 2,
    /// One of the records of a player's profile. The traits below say which cloud copies hold it.
    ProfileRecord = 1 << 3,
    IgnoreProfileData = 1 << 4,
    PlayerSummaryCloudData = 1 << 5,
    PlayerProfileCloudData = 1 << 6,
};

template <class... Traits>
constexpr unsigned TraitBits(Traits... traits) {
    return (static_cast<unsigned>(traits) | ...);
}

} // namespace plinkary
