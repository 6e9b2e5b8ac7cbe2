#pragma once

#include "foundation/json/Json.h"
#include "foundation/text/EnumNames.h"

#include <cstdint>
#include <string>

namespace plinkary {

/// The two kinds of a user's data on the game server. The names are also keys of the server's replies.
enum class ItemType { bank, storage_data };
PV_ENUM(ItemType, bank, storage_data)

/// One configured item of the user service, or one user's value of it.
class IUserServiceItem {
public:
    static constexpr std::string_view del = "\n\r";

    virtual ~IUserServiceItem() = default;

    virtual const std::string& Title() const = 0;
    virtual Json InitValue() const = 0;
    /// Whatever the game attaches to the item; null when nothing.
    virtual const Json& GameConfig() const = 0;
    virtual void SetToInitValue() = 0;
    /// For logs.
    virtual std::string ValueToString() const = 0;
    virtual std::string ToString() const = 0;
};

/// An integer balance.
class UserServiceItemBank final : public IUserServiceItem {
public:
    UserServiceItemBank() = default;
    /// `init` starts it at the initial value instead of the other's value.
    UserServiceItemBank(const UserServiceItemBank& other, bool init);
    /// From a description of the manifest; its title is not read.
    UserServiceItemBank(const Json& description, bool init);

    std::int64_t GetValue() const { return _value; }
    void SetValue(std::int64_t value) { _value = value; }

    const std::string& Title() const override { return _title; }
    Json InitValue() const override { return _initValue; }
    const Json& GameConfig() const override { return _gameConfig; }
    void SetToInitValue() override { _value = _initValue; }
    std::string ValueToString() const override;
    std::string ToString() const override;

private:
    std::string _title;
    std::int64_t _value = 0;
    std::int64_t _initValue = 0;
    Json _gameConfig;
};

/// A dictionary of any values.
class UserServiceItemStorage final : public IUserServiceItem {
public:
    UserServiceItemStorage() = default;
    UserServiceItemStorage(const UserServiceItemStorage& other, bool init);
    UserServiceItemStorage(const Json& description, bool init);

    /// An object, or null.
    Json GetValue() const { return _value.is_object() ? _value : Json(); }
    void SetValue(Json value) { _value = std::move(value); }

    const std::string& Title() const override { return _title; }
    Json InitValue() const override { return _initValue; }
    const Json& GameConfig() const override { return _gameConfig; }
    void SetToInitValue() override { _value = _initValue.is_null() ? Json::object() : _initValue; }
    std::string ValueToString() const override;
    std::string ToString() const override;

private:
    std::string _title;
    Json _value;
    Json _initValue;
    Json _gameConfig;
};

} // namespace plinkary
