#pragma once

#include "core/jobs/CoroutineJob.h"

namespace plinkary {

class UIManager;

/// What consent needs of the ad library. While none is bound, nothing is asked and nothing started.
class IAdLibraryStarter {
public:
    virtual ~IAdLibraryStarter() = default;

    /// Whether the device's tracking question has to be explained first.
    virtual bool ShouldShowIDFAConsent() const = 0;
    virtual void Initialize() = 0;
};

/// Binds the consent holder, starts the ad library, and holds start-up for as long as a consent screen is open.
class GDPRSystemJob final : public CoroutineJob {
    Routine ExecuteCoroutine() override;

    Inject<UIManager> _uiManager{this};
    Inject<IAdLibraryStarter> _adLibrary{this};
};

} // namespace plinkary
