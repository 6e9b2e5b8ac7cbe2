/*
 * Holds the process-wide registry that links C++ types, record descriptions and tags, and answers
 * the questions the codecs ask about inheritance. Lookups by type or tag first run the declared
 * type's subtype callback, once, and only then lock the tables, because that callback fills them.
 * Walks over base classes use the listed bases and need no registry. The member filter is decided
 * here too, from the traits of the owner and of the member's own record type.
 */
#include "foundation/json/RecordType.h"

#include "foundation/json/JsonFwd.h"
#include "foundation/text/Strings.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <typeindex>

namespace plinkary {
namespace {

struct Registry {
    std::mutex mutex;
    // Map nodes do not move, so references and pointers to a stored type stay valid as more are
    // added.
    std::map<std::type_index, RecordType> types;
    std::vector<std::pair<const RecordType*, std::string>> tags;

    // Held while a base lists its subtypes, which takes the other lock.
    std::mutex listingMutex;
    std::set<void (*)()> listed;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

/// The registry, once the type's family is in it.
Registry& RegistryFor(const RecordType& type) {
    // Call this before locking `mutex`: the callback registers tags through `SetTag`, which takes
    // that lock itself. The callback must not do a lookup that comes back here, since
    // `listingMutex` is not recursive.
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.listingMutex);
    if (type.registerSubtypes && registry.listed.insert(type.registerSubtypes).second) {
        type.registerSubtypes();
    }
    return registry;
}

} // namespace

bool RecordMember::Passes(MemberFilter filter, unsigned ownerTraits) const {
    // False for a member that is no record, so such a member passes the summary filter and the
    // singleton filter's trait test.
    const auto has = [this](RecordTrait trait) { return recordType && recordType().Has(trait); };
    const auto isAssetName = [&] {
        return (ownerTraits & TraitBits(RecordTrait::DataAsset)) != 0 && (key == "name" || key == "hideFlags");
    };
    switch (filter) {
    case MemberFilter::All:
        return true;
    case MemberFilter::IgnoreSO:
        return !isAssetName();
    case MemberFilter::IgnoreUpdateSingleton:
        return !isAssetName() && !has(RecordTrait::IgnoreProfileData);
    case MemberFilter::PlayerSummaryOnly:
        return !has(RecordTrait::ProfileRecord) || has(RecordTrait::PlayerSummaryCloudData);
    case MemberFilter::PlayerProfileOnly:
        return isScalar || has(RecordTrait::PlayerProfileCloudData);
    case MemberFilter::FieldsOnly:
        return read != nullptr;
    }
    return true;
}

bool RecordType::DerivesFrom(const RecordType& base) const {
    return this == &base || std::ranges::any_of(bases, [&](const Base& own) { return own.type->DerivesFrom(base); });
}

void* RecordType::Upcast(void* object, const std::type_info& base) const {
    if (*typeInfo == base) {
        return object;
    }
    // Addresses are adjusted one base at a time, depth first, because a base part may lie at an
    // offset within the object. The first path that reaches the wanted type wins.
    for (const Base& own : bases) {
        if (void* found = own.type->Upcast(own.upcast(object), base)) {
            return found;
        }
    }
    return nullptr;
}

const RecordType& RecordRegistry::Add(RecordType type) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    const std::type_index key(*type.typeInfo);
    // A second Add of the same C++ type keeps the first description and returns it, so comparing
    // types by address stays valid.
    return registry.types.try_emplace(key, std::move(type)).first->second;
}

void RecordRegistry::SetTag(const RecordType& type, std::string_view fullName) {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    // One tag per type: a new one replaces the old and goes to the end of the list, which is the
    // order `FindByTag` searches.
    std::erase_if(registry.tags, [&](const auto& entry) { return entry.first == &type; });
    registry.tags.emplace_back(&type, fullName);
}

const RecordType& RecordRegistry::TypeOf(const std::type_info& actualType, const RecordType& declaredType) {
    // The exact type needs neither lock nor registration.
    if (actualType == *declaredType.typeInfo) {
        return declaredType;
    }
    Registry& registry = RegistryFor(declaredType);
    const std::lock_guard lock(registry.mutex);
    const auto found = registry.types.find(actualType);
    if (found == registry.types.end()) {
        throw JsonError(std::string(actualType.name()) + " is not a registered subtype of " +
                        std::string(declaredType.name));
    }
    return found->second;
}

std::string RecordRegistry::TagOf(const RecordType& type) {
    Registry& registry = RegistryFor(type);
    const std::lock_guard lock(registry.mutex);
    for (const auto& [tagged, tag] : registry.tags) {
        if (tagged == &type) {
            return tag;
        }
    }
    throw JsonError(std::string(type.name) + " is not a registered subtype");
}

const RecordType* RecordRegistry::FindByTag(std::string_view tag, const RecordType& declaredType) {
    // Drops whatever follows the first comma: "Game.Core.ScoringMode, Plugin" is looked up as
    // "Game.Core.ScoringMode". Without a comma the whole tag is used.
    const std::string name = Trim(tag.substr(0, tag.find(',')));
    const bool takesShortNames = !declaredType.Has(RecordTrait::AlwaysTagged);
    Registry& registry = RegistryFor(declaredType);
    const std::lock_guard lock(registry.mutex);
    for (const auto& [type, fullName] : registry.tags) {
        if ((name == fullName || (takesShortNames && name == type->name)) && type->DerivesFrom(declaredType)) {
            return type;
        }
    }
    // The declared type matches by its last name part even when it has no tag: in
    // "Game.Core.ScoringMode" the last dot is at 9, so the name starts at 10. With no dot, `npos +
    // 1` wraps to 0 and keeps the whole name.
    return name.substr(name.rfind('.') + 1) == declaredType.name ? &declaredType : nullptr;
}

std::vector<const RecordType*> RecordRegistry::SubtypesOf(const RecordType& base) {
    Registry& registry = RegistryFor(base);
    const std::lock_guard lock(registry.mutex);
    std::vector<const RecordType*> subtypes;
    for (const auto& [type, fullName] : registry.tags) {
        if (type != &base && type->DerivesFrom(base)) {
            subtypes.push_back(type);
        }
    }
    return subtypes;
}

} // namespace plinkary
