#pragma once

#include "core/jobs/Job.h"

#include <memory>

namespace plinkary {

class AnalyticManager;
struct AnalyticConfig;
class GDPRSubSystem;
class PVGameDatabase;

/// Creates and registers the providers that a configuration enables, in a fixed order. Kinds that are registered
/// already are left alone, so that no service is started twice.
class AnalyticInitalizing final : public Object {
public:
    AnalyticInitalizing(AnalyticManager& analyticManager, std::shared_ptr<const AnalyticConfig> analyticConfig);

    void Init();

private:
    template <class T, class... Args>
    void Create(std::string_view provider, Args&&... args);

    AnalyticManager& _analyticManager;
    std::shared_ptr<const AnalyticConfig> _analyticConfig;
};

/// Starts the providers of the last launch's configuration, before the database exists.
class InitializeAnalyticJobEarly final : public Job {
    void Execute() override;

    Inject<AnalyticManager> _analyticManager{this};
    Inject<GDPRSubSystem> _gdprSubSystem{this};
};

/// Starts the analytics service whose library lives on an object of its own, "ByteBrew". The object lasts for the
/// process, so a reboot neither adds a second one nor starts the library again.
class InitializeByteBrewJob final : public Job {
    void Execute() override;
};

/// Keeps the database's table for the next launch, and starts the providers if the early job did not.
class InitializeAnalyticJob final : public Job {
    void Execute() override;

    Inject<AnalyticManager> _analyticManager{this};
    Inject<PVGameDatabase> _database{this};
    Inject<GDPRSubSystem> _gdprSubSystem{this};
};

} // namespace plinkary
