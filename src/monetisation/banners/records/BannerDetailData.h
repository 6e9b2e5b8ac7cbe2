#pragma once

#include "engine/injection/Container.h"
#include "foundation/Callback.h"
#include "foundation/json/Record.h"

namespace plinkary {

/// What a banner does. Its view tells it what happens; by default it does nothing.
class BannerDetailData : public Owner {
public:
    PV_RECORD(BannerDetailData, ())
    PV_RECORD_TRAITS(AlwaysTagged)
    static void RegisterSubtypes();

    ~BannerDetailData() override = 0;

    /// Comes first: a record has no services of its own.
    void Inject(Container& container) { _container = &container; }

    virtual void OnEnter() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnClick() {}
    /// The app is back in the foreground. `requestRefresh` makes the slot move on to its next banner.
    virtual void OnResume(const Callback<>& /*requestRefresh*/) {}
    virtual void OnExit() {}

protected:
    Handle<Container> _container;
};

inline BannerDetailData::~BannerDetailData() = default;

} // namespace plinkary
