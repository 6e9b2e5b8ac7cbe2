#pragma once

#include <string>

namespace plinkary {

/// The support service's library: help articles, a contact form and a place for ideas.
class IUserVoicePlatform {
public:
    virtual ~IUserVoicePlatform() = default;

    /// The configuration holds the service's secret: never log it.
    virtual void Initialize(const std::string& json) = 0;
    virtual void ShowInterface() = 0;
    virtual void ShowForum() = 0;
    virtual void ShowContactUs() = 0;
    virtual void ShowNewIdeas() = 0;
};

} // namespace plinkary
