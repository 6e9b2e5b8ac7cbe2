#pragma once

#include <string>

namespace plinkary {

/// Turns the text of a save file into its bytes, and back.
class ICryptoPlugin {
public:
    virtual ~ICryptoPlugin() = default;
    virtual std::string Encrypt(std::string text) const = 0;
    virtual std::string Decrypt(std::string bytes) const = 0;
};

/// XOR with a repeating key. It discourages casual editing and protects nothing: file permissions do that.
class SimpleCrypto final : public ICryptoPlugin {
public:
    /// Throws std::invalid_argument for an empty key.
    explicit SimpleCrypto(std::string secretKey);

    std::string Encrypt(std::string text) const override;
    std::string Decrypt(std::string bytes) const override { return Encrypt(std::move(bytes)); }

private:
    /// Whole keys, repeated to 256 bytes or a little more.
    std::string _block;
};

} // namespace plinkary
