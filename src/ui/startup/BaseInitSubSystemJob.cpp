/*
 * Finds the marked node that carries the services and injects into those registered on it.
 * FindSystem must precede Regis, and InjectSubSystems reaches only what was registered before it.
 */
#include "ui/startup/BaseInitSubSystemJob.h"

#include "ui/scenes/MarkRef.h"

namespace plinkary {

void BaseInitSubSystemJob::FindSystem() {
    systems = MarkRef::Find(SYSTEMS_NAME);
    if (!systems) {
        throw std::logic_error("No object is marked \"Systems\"");
    }
}

void BaseInitSubSystemJob::InjectSubSystems() const {
    for (const Handle<Component>& subSystem : _subSystems) {
        GetContainer().Inject(*subSystem);
    }
}

} // namespace plinkary
