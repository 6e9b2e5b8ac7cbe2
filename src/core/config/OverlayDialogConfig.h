#pragma once

#include "core/saves/IProfileData.h"
#include "foundation/time/Seconds.h"

#include <optional>

namespace plinkary {

/// How long an overlay stays, and how long it takes to come and go.
struct OverlayTiming {
    Seconds displayTime{3.0};
    Seconds animationTime{0.5};

    PV_RECORD(OverlayTiming, (), displayTime, animationTime)
};

using CharacterDialogConfig = OverlayTiming;
using AnnotationDialogConfig = OverlayTiming;
using BannerDialogConfig = OverlayTiming;

/// Overlay timings, kept with the install's saved records.
struct OverlayDialogConfig final : IGlobalData {
    std::optional<CharacterDialogConfig> character;
    std::optional<AnnotationDialogConfig> annotation;
    std::optional<BannerDialogConfig> banner;

    PV_RECORD(OverlayDialogConfig, (IGlobalData), character, annotation, banner)
};

} // namespace plinkary
