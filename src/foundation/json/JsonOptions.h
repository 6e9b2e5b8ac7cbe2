#pragma once

#include <map>
#include <memory>
#include <string>

namespace plinkary {

struct RecordType;

/// Which members are written and read, at every depth.
enum class MemberFilter {
    All,
    /// Without the "name" and "hideFlags" of data assets: configuration JSON.
    IgnoreSO,
    /// As IgnoreSO, and without profile records marked IgnoreProfileData: the cloud copy "profile".
    IgnoreUpdateSingleton,
    /// Of the profile records, only those marked PlayerSummaryCloudData: the cloud copy "summary".
    PlayerSummaryOnly,
    /// Only numbers, flags, enumerations and records marked PlayerProfileCloudData.
    PlayerProfileOnly,
    /// Without computed members.
    FieldsOnly,
};

/// An object of a record type that is known only at run time.
struct AnyRecord {
    std::shared_ptr<void> object;
    const RecordType* type = nullptr;
};

/// The records that "$ref" can name, by their "$id".
using JsonReferences = std::map<std::string, AnyRecord, std::less<>>;

/// How the serialiser writes and reads. The defaults are those of the save files.
struct JsonOptions {
    MemberFilter filter = MemberFilter::All;

    /// Writes "$type" where an object's type differs from its pointer's. Tags are read in any case.
    bool typeNames = true;
    /// Tags the outermost object too.
    bool tagRoot = false;
    bool omitNulls = false;
    /// Names are read in any case.
    bool enumsAsNames = false;
    /// Writes a shared record once, with "$id", and as "$ref" from then on. References are read in any case.
    bool preserveReferences = false;
    bool indented = false;

    /// For checking our own data: an unknown key, tag or reference, or a value of another JSON type, is an error.
    /// Otherwise unknown keys are skipped, keys match in any case, and numbers, texts and flags stand in for each
    /// other.
    bool strict = false;
    /// Lets several documents refer to each other's records. A record must be read before a reference to it.
    JsonReferences* references = nullptr;
};

} // namespace plinkary
