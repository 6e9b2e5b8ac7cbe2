#include "gameserver/userservice/UserServiceItems.h"

namespace plinkary {
namespace {

constexpr char titleKey[] = "_title";
constexpr char initValueKey[] = "_initValue";
constexpr char gameConfigKey[] = "_gameConfig";

std::string Labelled(std::string_view label, const Json& value) {
    return std::string(label) + ": " + std::string(IUserServiceItem::del) +
           (value.is_null() ? "NULL" : DumpJson(value)) + std::string(IUserServiceItem::del);
}

std::string TitleLine(const std::string& title) {
    return "Title: " + (title.empty() ? "NULL" : title) + std::string(IUserServiceItem::del);
}

std::string TitlePrefix(const std::string& title) {
    return title.empty() ? "" : title + " : ";
}

} // namespace

UserServiceItemBank::UserServiceItemBank(const UserServiceItemBank& other, bool init)
    : _title(other._title),
      _value(init ? other._initValue : other._value),
      _initValue(other._initValue),
      _gameConfig(other._gameConfig) {}

UserServiceItemBank::UserServiceItemBank(const Json& description, bool init) {
    if (const Json& initValue = JsonMember(description, initValueKey); initValue.is_number_integer()) {
        _initValue = initValue.get<std::int64_t>();
        if (init) {
            _value = _initValue;
        }
    }
    _gameConfig = JsonMember(description, gameConfigKey);
}

std::string UserServiceItemBank::ValueToString() const {
    return TitlePrefix(_title) + std::to_string(_value) + std::string(del);
}

std::string UserServiceItemBank::ToString() const {
    std::string text = TitleLine(_title) + "InitValue: " + std::to_string(_initValue) + std::string(del);
    return text + (_gameConfig.is_null() ? "GameConfig: NULL" + std::string(del) : Labelled("GameConfig", _gameConfig));
}

UserServiceItemStorage::UserServiceItemStorage(const UserServiceItemStorage& other, bool init)
    : _title(other._title),
      _value(init ? other._initValue : other._value),
      _initValue(other._initValue),
      _gameConfig(other._gameConfig) {}

UserServiceItemStorage::UserServiceItemStorage(const Json& description, bool init) {
    _title = JsonString(description, titleKey);
    _initValue = JsonMember(description, initValueKey);
    if (init) {
        _value = _initValue;
    }
    _gameConfig = JsonMember(description, gameConfigKey);
}

std::string UserServiceItemStorage::ValueToString() const {
    return TitlePrefix(_title) + (_value.is_null() ? "NULL" : DumpJson(_value)) + std::string(del);
}

std::string UserServiceItemStorage::ToString() const {
    return TitleLine(_title) + Labelled("Value", _value) + Labelled("InitValue", _initValue) +
           Labelled("GameConfig", _gameConfig);
}

} // namespace plinkary
