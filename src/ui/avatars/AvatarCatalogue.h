#pragma once

#include "core/config/BaseDataTable.h"
#include "core/player/Profile.h"
#include "foundation/Signal.h"

#include <algorithm>
#include <functional>

namespace plinkary {

struct RewardsConfig;

/// What pictures, frames and badges have in common. Each is also the inventory item of the same id.
struct AvatarItemData : BaseRecord {
    PV_RECORD(AvatarItemData, (BaseRecord), NameLocalizationKey, AvailableByDefault)

    std::string NameLocalizationKey;
    /// Owned without an inventory entry.
    bool AvailableByDefault = false;
};

/// The payload of the events that report a change of picture, frame or badge.
struct AssignTrackingData {
    std::string oldId;
    std::string assignId;
};

/// What the local player owns and wears, whatever the kind of item.
class AvatarTable : public BaseDataTable {
public:
    PV_RECORD(AvatarTable, (BaseDataTable))

    static bool Contains(const AvatarItemData& data) { return data.AvailableByDefault || Contains(data.id); }
    /// Any inventory entry counts, even one of zero.
    static bool Contains(const std::string& id);

protected:
    /// The groups of a picker, in their order.
    enum class Standing { Owned, Reward, Locked };

    static Standing StandingOf(const AvatarItemData& data, const RewardsConfig& rewards);
    static Profile& MyProfile();
    static void SaveMyProfile();
};

/// The items of one part of the avatar; `Worn` is where a profile names the one it wears. Never empty: the first item
/// stands in for unknown ids.
template <class T, std::string Profile::* Worn>
class AvatarCatalogue : public AvatarTable {
public:
    /// The flag is true for the call that `SubscribeWithInit` makes, and false for a change.
    using ChangeAvatarItem = Callback<const T&, bool>;

    const T& GetCurrent(const Profile& profile) const { return GetOrFirst(profile.*Worn); }

    /// Equips the item and saves. False when the player does not own it.
    bool SetCurrent(const T& data) {
        if (!Contains(data)) {
            return false;
        }
        MyProfile().*Worn = data.id;
        OnEquip(MyProfile(), data);
        SaveMyProfile();
        _changed.Emit(data, false);
        return true;
    }

    void Subscribe(ChangeAvatarItem listener) { _changed.Connect(std::move(listener)); }
    void SubscribeWithInit(const ChangeAvatarItem& listener) {
        Subscribe(listener);
        listener(GetCurrent(MyProfile()), true);
    }
    /// A subscription also ends with its owner.
    void Unsubscribe(const Lifetime& owner) { _changed.Disconnect(owner); }

    std::vector<T> items;

protected:
    virtual void OnEquip(Profile& /*profile*/, const T& /*data*/) const {}

    const T& GetOrFirst(std::string_view itemId) const {
        const auto found = std::ranges::find(items, itemId, &T::id);
        return found != items.end() ? *found : items.at(0);
    }

    /// Items of equal key keep the table's order.
    template <class Key>
    std::vector<T> SortedBy(Key key) const {
        std::vector<T> sorted = items;
        std::ranges::stable_sort(sorted, {}, key);
        return sorted;
    }

private:
    Signal<const T&, bool> _changed;
};

} // namespace plinkary
