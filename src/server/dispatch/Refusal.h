#pragma once

#include "foundation/net/BackendProtocol.h"

#include <stdexcept>
#include <string>

namespace plinkary::server {

/// Thrown to turn a call down. Whatever the call has changed so far is undone.
class Refusal : public std::runtime_error {
public:
    Refusal(int status, int reason, const std::string& message)
        : std::runtime_error(message), _status(status), _reason(reason) {}

    static Refusal Malformed(const std::string& message) { return {400, BackendReason::Malformed, message}; }
    static Refusal TooLarge(const std::string& message) { return {413, BackendReason::TooLarge, message}; }
    static Refusal NotFound(const std::string& message) { return {404, BackendReason::NotFound, message}; }

    int Status() const { return _status; }
    int Reason() const { return _reason; }

private:
    int _status;
    int _reason;
};

} // namespace plinkary::server
