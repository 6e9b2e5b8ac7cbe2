#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plinkary {

/// The client library of an analytics service that sits on an object of its own and is started once per process.
/// Ours tells the analytics sink of its start, as it does of every call.
class AnalyticsSdk final : public Component {
public:
    explicit AnalyticsSdk(std::string provider) : _provider(std::move(provider)) {}

    /// Opens the library's session for this process. A repeat does nothing. A library that fails only logs, as the
    /// game must start without its analytics.
    void Initialize();
    bool IsInitialized() const { return _initialized; }

private:
    std::string _provider;
    bool _initialized = false;
};

} // namespace plinkary
