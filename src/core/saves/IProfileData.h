#pragma once

#include "foundation/json/Record.h"

namespace plinkary {

/// Any saved record.
class IData {
public:
    virtual ~IData() = default;
};

/// A record of this install. They all share one file, which `GameData::SaveGlobalData` writes.
class IGlobalData : public IData {
public:
    PV_RECORD(IGlobalData, ())
};

/// A record of the player's profile, with a file of its own.
class IProfileData : public IData {
public:
    PV_RECORD(IProfileData, ())
    PV_RECORD_TRAITS(ProfileRecord)

    /// Hands the record's bytes over at once; the file goes in place on the writing thread, in the order of the saves.
    /// False when the disk has said that it is full: what it refuses is kept and written as soon as it takes it, and
    /// the last good file stays until then.
    virtual bool Save();
};

} // namespace plinkary
