#pragma once

#include "foundation/json/RecordType.h"

#include <string>

namespace plinkary {

/// The key and type of one record of an aggregate. SlotOf<T>("key") in Serializer.h makes one.
struct RecordSlot {
    std::string key;
    const RecordType* type;
    /// False keeps the record out of the aggregate's JSON; it can still be read and written by itself.
    bool inJson = true;
    /// Writes and reads a `std::shared_ptr<void>` that points at a `type`.
    RecordMember member;
};

/// The records of an aggregate whose member list is given at run time, because their types live in higher folders.
/// Named in a PV_RECORD, it puts its records among that record's members, each under its own key.
class RecordSlots {
public:
    RecordSlots() = default;
    /// Every slot starts empty.
    explicit RecordSlots(std::vector<RecordSlot> layout);

    std::size_t Size() const { return _layout.size(); }
    const RecordSlot& Slot(std::size_t index) const { return _layout.at(index); }
    std::optional<std::size_t> IndexOf(std::string_view key) const;
    std::optional<std::size_t> IndexOf(const std::type_info& type) const;

    /// The record in a slot, pointing at the slot's own type; null when empty.
    std::shared_ptr<void>& At(std::size_t index) { return _records.at(index); }
    const std::shared_ptr<void>& At(std::size_t index) const { return _records.at(index); }

    /// The record in a slot as its own type or one of its listed bases; null when empty or unrelated.
    template <class T>
    std::shared_ptr<T> As(std::size_t index) const {
        return std::static_pointer_cast<T>(Cast(index, typeid(T)));
    }

    /// The record of the first slot of that type; null when it is empty or there is no such slot.
    template <class T>
    std::shared_ptr<T> Get() const {
        const auto index = IndexOf(typeid(T));
        return index ? std::static_pointer_cast<T>(At(*index)) : nullptr;
    }

    /// False when there is no slot of that type.
    template <class T>
    bool Set(std::shared_ptr<T> record) {
        const auto index = IndexOf(typeid(T));
        if (index) {
            At(*index) = std::move(record);
        }
        return index.has_value();
    }

    /// Puts a newly constructed record in the slot.
    void Create(std::size_t index);
    /// One slot as JSON text. Read replaces the record; Populate fills the one that is there. All throw JsonError.
    std::string Write(std::size_t index, const JsonOptions& options = {}) const;
    void Read(std::size_t index, std::string_view text, const JsonOptions& options = {});
    void Populate(std::size_t index, std::string_view text, const JsonOptions& options = {});

private:
    std::shared_ptr<void> Cast(std::size_t index, const std::type_info& type) const;

    std::vector<RecordSlot> _layout;
    std::vector<std::shared_ptr<void>> _records;
};

} // namespace plinkary
