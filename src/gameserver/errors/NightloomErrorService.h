#pragma once

#include "gameserver/Singleton.h"
#include "gameserver/errors/NightloomError.h"

#include <map>

namespace plinkary {

/// Turns error keys into errors, and reports them to the host's analytics tracker.
class NightloomErrorService final : public Singleton<NightloomErrorService> {
public:
    /// The first registration of a key wins.
    void RegisterErrors(const ErrorTable& errors);

    /// An unknown key gives the code -1, without the data and headers.
    NightloomError Error(const std::string& key, Json data = {}, HttpHeaders headers = {}, bool sendEvent = true) const;
    /// Reports `eventName` in place of the usual event.
    NightloomError ErrorWithEvent(const std::string& key, const std::string& eventName,
                                  const std::vector<std::string>& customParameters = {}, Json data = {},
                                  HttpHeaders headers = {}) const;
    /// One of the library's own errors comes back as it is; any other is wrapped.
    NightloomError Error(const std::exception_ptr& exception) const;

private:
    std::map<std::string, ErrorData> _errors;
};

} // namespace plinkary
