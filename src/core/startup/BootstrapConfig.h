#pragma once

#include "core/jobs/Job.h"

#include <string>

namespace plinkary {

/// Says what one start of the app does. Each start gets a new one, which lives for as long as its jobs do.
class BootstrapConfig : public Object {
public:
    virtual std::string Name() const = 0;

    /// Everything up to the first screen. Its progress is what the loading bar shows.
    virtual JobPtr CreateLoadingJob() { return nullptr; }
    /// Runs after the loading job, and opens the first screen.
    virtual JobPtr CreateChangeSceneJob() { return nullptr; }
    /// Whether the loading layer opens the game's first screen when the bar is full. Tools open their own.
    virtual bool LoadingLayerOpensFirstScreen() const { return true; }
};

} // namespace plinkary
