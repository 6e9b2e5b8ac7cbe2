/*
 * Looks up errors by key, wraps foreign exceptions and reports both through Nightloom's analytics.
 * Tables must be registered first, because a key that isn't registered yields an undefined error.
 */
#include "gameserver/errors/NightloomErrorService.h"

#include "gameserver/Nightloom.h"

namespace plinkary {

void NightloomErrorService::RegisterErrors(const ErrorTable& errors) {
    for (const auto& [key, error] : errors) {
        if (key.empty()) {
            Log::Info("NightloomErrorService :: error config with a null or empty key");
        } else if (!_errors.emplace(key, error).second) {
            Log::Info("NightloomErrorService :: error config already contains an instance for key:{}", key);
        }
    }
}

NightloomError NightloomErrorService::Error(const std::string& key, Json data, HttpHeaders headers,
                                            bool sendEvent) const {
    const auto known = _errors.find(key);
    NightloomError error = known == _errors.end() ? NightloomError(-1, "Undefined error type")
                                                  : NightloomError(known->second.code, known->second.msg,
                                                                   std::move(data), std::move(headers));
    // The event goes out before the caller gets the error, and carries its message.
    if (sendEvent) {
        Nightloom::Instance().LogNightloomError(key, &error);
    }
    return error;
}

NightloomError NightloomErrorService::ErrorWithEvent(const std::string& key, const std::string& eventName,
                                                     const std::vector<std::string>& customParameters, Json data,
                                                     HttpHeaders headers) const {
    Nightloom::Instance().LogNightloomError(eventName, key, customParameters);
    // No second event, as the named one has already been sent.
    return Error(key, std::move(data), std::move(headers), /*sendEvent=*/false);
}

NightloomError NightloomErrorService::Error(const std::exception_ptr& exception) const {
    if (!exception) {
        // A null pointer can't be rethrown, so it is answered first.
        return Error(EnumName(NightloomErrorCode::Undefined));
    }
    try {
        std::rethrow_exception(exception);
    } catch (const NightloomError& error) {
        // Passed on without an event, so an error that travels through several handlers isn't
        // reported again.
        return error;
    } catch (...) {
        NightloomError wrapped(-1, exception);
        // An exception without text sends no event, since LogNightloomError drops an empty value.
        Nightloom::Instance().LogNightloomError("_nlmexe", wrapped.Message(), {});
        return wrapped;
    }
}

} // namespace plinkary
