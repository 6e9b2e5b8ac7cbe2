/*
 * Strips credential members from a JSON tree, working down from the root.
 */
#include "foundation/json/Credentials.h"

#include "foundation/json/Json.h"

namespace plinkary {

bool EraseCredentials(Json& document) {
    bool erased = false;
    if (document.is_object()) {
        for (const std::string_view key : credentialKeys) {
            // Erases before the loop below starts, since erasing during it would invalidate its
            // iterators.
            erased |= document.erase(std::string(key)) > 0;
        }
    }
    if (document.is_structured()) {
        for (Json& member : document) {
            erased |= EraseCredentials(member);
        }
    }
    return erased;
}

} // namespace plinkary
