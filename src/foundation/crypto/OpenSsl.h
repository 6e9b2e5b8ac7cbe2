#pragma once

// Byte views for the C interface; for this folder's sources only.

#include <stdexcept>
#include <string>
#include <string_view>

namespace plinkary::OpenSsl {

inline const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

inline unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

inline int Size(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

inline void Require(bool succeeded, const char* failure) {
    if (!succeeded) {
        throw std::runtime_error(failure);
    }
}

} // namespace plinkary::OpenSsl
