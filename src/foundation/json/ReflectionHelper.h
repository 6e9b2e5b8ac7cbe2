#pragma once

#include "foundation/json/RecordType.h"

/// The concrete, registered kinds of a record type, for tools that offer a choice of them.
namespace plinkary::ReflectionHelper {

/// At any depth, with the type itself when it is concrete.
std::vector<const RecordType*> GetDerivedTypes(const RecordType& baseType);
/// Direct subtypes only.
std::vector<const RecordType*> GetSubClassOf(const RecordType& baseType);

} // namespace plinkary::ReflectionHelper
