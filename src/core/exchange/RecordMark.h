#pragma once

#include "core/saves/IProfileData.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>

namespace plinkary {

/// A change to one of the player's records that says a claim was made, such as a bonus collected or a cool-down
/// started. It travels with the exchange that pays the claim: saved in one go with the goods, kept with the exchange
/// while the disk is full, and made again with it when a later start pays it. Only the members that the change touched
/// are kept, so that making it again leaves the rest of the record as it finds it.
struct RecordMark {
    PV_RECORD(RecordMark, (), record, change)

    /// Changes the record, in memory, and keeps what changed.
    template <std::derived_from<IProfileData> T, std::invocable<T&> Change>
    static RecordMark Make(const std::shared_ptr<T>& record, Change change) {
        return Make(*record, [&] { change(*record); });
    }
    static RecordMark Make(const IProfileData& record, const std::function<void()>& change);

    /// Makes the change on the current profile's record, in memory. False when it has no such record.
    bool Apply() const;
    /// Puts back what the change replaced, in memory; only for a change made in this run.
    void Undo() const;
    /// Hands the record's file to the disk. False when the disk refused it.
    bool Save() const;

    /// The record's key in the profile.
    std::string record;
    /// A merge patch of the record's JSON: the members that the change set, with null for those it removed.
    std::string change;
    /// The patch back, kept in memory only.
    std::string undo;
};

} // namespace plinkary
