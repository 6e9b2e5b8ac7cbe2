#pragma once

#include "foundation/Owner.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace plinkary {

/// Numbers and texts by key, in one file. A key that holds another type reads as the fallback.
/// Changes reach the disk at `Save`, or else at the end of the frame.
class KeyValueStore : public Owner {
public:
    explicit KeyValueStore(std::filesystem::path file);
    KeyValueStore(const KeyValueStore&) = delete;
    ~KeyValueStore() override;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    virtual void DeleteAll();

    /// A failure is logged and answers false; the changes stay for the next attempt.
    bool Save();

protected:
    const std::filesystem::path& File() const { return _file; }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Read(std::string_view key, T fallback) const;
    void Write(std::string_view key, Value value);
    void MarkChanged();
    void Load();
    /// The values of a document that is an object; anything else holds none.
    void Take(const nlohmann::json& document);

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _unsaved = false;
    bool _saveAtEndOfFrame = false;
};

/// The install's flags, limits and debug switches.
class Preferences final : public KeyValueStore {
public:
    static Preferences& Get();
    Preferences();

    /// The credentials go too, since they were once kept here.
    void DeleteAll() override;
};

/// Tokens and session secrets: apart from the preferences, in a file that only the user can read.
class CredentialStore final : public KeyValueStore {
public:
    static CredentialStore& Get();
    CredentialStore();

    /// Takes over a secret that is still in the plain preferences, and deletes it there once this file holds it on the
    /// disk; until then it stays in both, and the next call tries again.
    void MoveFromPreferences(std::string_view key);
};

} // namespace plinkary
