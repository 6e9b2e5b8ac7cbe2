#pragma once

#include "engine/scene/Component.h"

namespace plinkary {

class PVGameDatabase;

/// Writes the active remote values into the configuration database: "prod_generalConfig" into `generalConfig`.
class RemoteConfigOverrider final : public Component {
public:
    static constexpr std::string_view CONFIF_PREFIX = "prod_";

    /// True from the end of the first pass on.
    bool OnRemoteOverrideDataBaseCompleted() const { return _completed; }

    /// Raised after every pass, for those who keep settings of their own.
    Signal<> OnOverrideDatabaseFinish;

private:
    void Start() override;
    void RunPass();

    Inject<PVGameDatabase> _gameDatabase{this};
    bool _completed = false;
};

} // namespace plinkary
