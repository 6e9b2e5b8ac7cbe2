#include "engine/storage/Preferences.h"

#include "engine/Engine.h"
#include "engine/storage/FailedWrites.h"
#include "engine/storage/Folders.h"
#include "foundation/files/Copies.h"
#include "foundation/files/Files.h"

#include <nlohmann/json.hpp>

namespace plinkary {

KeyValueStore::KeyValueStore(std::filesystem::path file) : _file(std::move(file)) {
    Load();
    Engine::Get().onFrameEnd.Connect(this, [this] {
        if (std::exchange(_saveAtEndOfFrame, false)) {
            Save();
        }
    });
}

KeyValueStore::~KeyValueStore() {
    Save();
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    return Read(key, fallback);
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return Read(key, fallback);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return Read(key, std::string(fallback));
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return _values.contains(key);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Write(key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Write(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (_values.erase(std::string(key)) > 0) {
        MarkChanged();
    }
}

void KeyValueStore::DeleteAll() {
    _values.clear();
    MarkChanged();
}

bool KeyValueStore::Save() {
    if (!_unsaved) {
        return true;
    }
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : _values) {
        document[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    // What the disk refuses is kept and tried again even if nothing changes here any more.
    _unsaved = !FailedWrites::Get().Replace(
        _file, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace), true);
    return !_unsaved;
}

template <class T>
T KeyValueStore::Read(std::string_view key, T fallback) const {
    const auto found = _values.find(key);
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void KeyValueStore::Write(std::string_view key, Value value) {
    const auto found = _values.find(key);
    if (found == _values.end() || found->second != value) {
        _values.insert_or_assign(std::string(key), std::move(value));
        MarkChanged();
    }
}

void KeyValueStore::MarkChanged() {
    _unsaved = _saveAtEndOfFrame = true;
}

void KeyValueStore::Load() {
    // What the disk has not taken yet is newer than what it holds.
    if (const auto kept = FailedWrites::Get().Kept(_file)) {
        Take(nlohmann::json::parse(*kept, nullptr, false));
        return;
    }
    std::error_code error;
    const bool present = std::filesystem::symlink_status(_file, error).type() != std::filesystem::file_type::not_found;
    const auto text = present ? Files::TryRead(_file) : std::nullopt;
    const auto copy = Files::ReadCopy(_file);
    if (present && (!text || !nlohmann::json::parse(*text, nullptr, false).is_object())) {
        const auto aside = std::filesystem::path(_file).concat(".damaged");
        std::filesystem::remove_all(aside, error);
        std::filesystem::rename(_file, aside, error);
        Log::Error("Cannot read {}; it is kept as {}", _file.string(), aside.filename().string());
    }
    // The copy is written first and checked: where the two differ, it holds the later save or the sound one.
    const auto document = nlohmann::json::parse(copy ? *copy : text.value_or(""), nullptr, false);
    if (!document.is_object()) {
        return;
    }
    // Mended at the end of the frame, so that a second damage does not find both gone; a file of an earlier build
    // gains its copy.
    if (copy != text) {
        MarkChanged();
    }
    Take(document);
}

void KeyValueStore::Take(const nlohmann::json& document) {
    if (!document.is_object()) {
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer()) {
            _values[key] = value.get<int>();
        } else if (value.is_number_float()) {
            _values[key] = value.get<float>();
        } else if (value.is_string()) {
            _values[key] = value.get<std::string>();
        }
    }
}

Preferences& Preferences::Get() {
    return ProcessWide<Preferences>();
}

Preferences::Preferences() : KeyValueStore(Folders::PersistentData() / "preferences.json") {}

void Preferences::DeleteAll() {
    KeyValueStore::DeleteAll();
    CredentialStore::Get().DeleteAll();
}

CredentialStore& CredentialStore::Get() {
    return ProcessWide<CredentialStore>();
}

CredentialStore::CredentialStore() : KeyValueStore(Folders::PersistentData() / "credentials.json") {}

void CredentialStore::MoveFromPreferences(std::string_view key) {
    auto& preferences = Preferences::Get();
    if (!preferences.HasKey(key)) {
        return;
    }
    if (!HasKey(key)) {
        SetString(key, preferences.GetString(key));
    }
    // The plain copy goes only once this file holds the secret: were its write refused while the preferences' went in
    // place, a kill would lose it. A secret moves once, so the wait is rare.
    if (!Save()) {
        return;
    }
    FailedWrites& writes = FailedWrites::Get();
    writes.WaitForSyncs();
    if (writes.Kept(File())) {
        return;
    }
    preferences.DeleteKey(key);
    preferences.Save();
}

} // namespace plinkary
