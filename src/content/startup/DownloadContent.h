#pragma once

#include "core/config/BaseDataTable.h"

namespace plinkary {

class PVGameDatabase;

/// Whether start-up waits for new content, or fetches it behind the game.
struct DownloadContentConfig final : BaseDataTable {
    enum class Flow { Sync, Async };

    Flow flow = Flow::Async;

    bool IsFlowAsync() const { return flow == Flow::Async; }

    PV_RECORD(DownloadContentConfig, (BaseDataTable), flow)
};
PV_ENUM(DownloadContentConfig::Flow, Sync, Async)

/// What one start leaves in the preferences for the next, about how to treat downloadable content.
namespace DownloadContent {

inline constexpr std::string_view NEED_UPDATE = "NEED_UPDATE";
inline constexpr std::string_view CONFIG_ASYNC = "CONFIG_ASYNC";
/// A bool in `MemCached`: content has arrived in the background, and takes a reboot to come into effect.
inline constexpr std::string_view REQUIRED_REBOOT = "required_reboot";

bool IsNeedUpdate();
void SetNeedUpdate(bool needUpdate);
bool IsConfigFlowAsync();
void SetConfigAsync(bool isAsync);
void SetConfig(const PVGameDatabase& database);

} // namespace DownloadContent

} // namespace plinkary
