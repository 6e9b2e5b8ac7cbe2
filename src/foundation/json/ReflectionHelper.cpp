/*
 * Lists the types that can be created at or below a record type, the type itself first, then
 * narrows that list to its direct children.
 */
#include "foundation/json/ReflectionHelper.h"

#include <algorithm>

namespace plinkary::ReflectionHelper {

std::vector<const RecordType*> GetDerivedTypes(const RecordType& baseType) {
    auto types = RecordRegistry::SubtypesOf(baseType);
    types.insert(types.begin(), &baseType);
    std::erase_if(types, [](const RecordType* type) { return !type->create; });
    return types;
}

std::vector<const RecordType*> GetSubClassOf(const RecordType& baseType) {
    auto types = GetDerivedTypes(baseType);
    // This drops the base type too, as it is not among its own bases.
    std::erase_if(types, [&](const RecordType* type) {
        return std::ranges::find(type->bases, &baseType, &RecordType::Base::type) == type->bases.end();
    });
    return types;
}

} // namespace plinkary::ReflectionHelper
