#pragma once

#include "core/startup/BootstrapConfig.h"
#include "engine/scene/Component.h"

namespace plinkary {

/// The component of scene 0: runs its configuration's loading job and then its change-scene job.
/// It binds itself and the event bus in the global container.
class Bootstrap final : public Component {
public:
    explicit Bootstrap(std::unique_ptr<BootstrapConfig> config) : _config(std::move(config)) {}

    /// The loading job's progress, from 0 to 1.
    float Progress() const { return _progress; }
    /// The configuration of the start-up under way; null before it starts.
    static const BootstrapConfig* Config();

    /// True while the start-up jobs are running.
    static bool IsBooting();

    /// Drops every binding and starts again from scene 0, at the end of the frame. A start-up under way is abandoned.
    static void SoftRestart();
    /// The same, and sets `IsReboot`.
    static void Reboot();

    /// Kept in the preferences.
    static bool IsReboot();
    static void SetIsReboot(bool isReboot);

private:
    void Awake() override;
    void Start() override;
    JobPtr CreateStartUp(BootstrapConfig& config);

    std::unique_ptr<BootstrapConfig> _config;
    float _progress = 0;
};

} // namespace plinkary
