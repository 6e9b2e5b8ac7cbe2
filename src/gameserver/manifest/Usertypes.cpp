#include "gameserver/manifest/Usertypes.h"

#include "foundation/text/Encoding.h"
#include "gameserver/errors/NightloomErrorService.h"
#include "gameserver/manifest/Manifest.h"

#include <algorithm>

namespace plinkary {
namespace {

UsertypeMethod ReadMethod(const Json* value) {
    if (value && value->is_string()) {
        return ParseEnum<UsertypeMethod>(value->get<std::string>()).value_or(UsertypeMethod::Override);
    }
    if (value && value->is_number_integer() && value->get<std::int64_t>() == 1) {
        return UsertypeMethod::Additive;
    }
    return UsertypeMethod::Override;
}

} // namespace

void Usertypes::Initialize() {
    Initialize(&Manifest::Instance());
}

void Usertypes::Initialize(const Manifest* manifest) {
    if (!manifest) {
        throw NightloomErrorService::Instance().Error(EnumName(NightloomErrorCode::DependenciesNull));
    }
    _userTypesDynamic.clear();
    _userTypesServer.clear();
    _manifest = manifest;
    UpdateValuesFromManifest(manifest);
    _initialized = true;
}

void Usertypes::UpdateValuesFromManifest(const Manifest* manifest) {
    if (!manifest) {
        return;
    }
    _userTypesDynamic.clear();
    _userTypesDynamic = manifest->GetValue(std::vector<std::string>(), {"qa", "usertypes", "values"});
    _userTypesMethod = ReadMethod(GetValueForKeys(manifest->GetValues(), {"qa", "usertypes", "method"}));
    _usertypesAllowOverride = manifest->GetValue(true, {"qa", "usertypes", "allowOverride"});
}

std::string Usertypes::AddUsertypesToRequestURL(std::string url) const {
    if (url.empty() || _userTypesDynamic.empty()) {
        return url;
    }
    for (const std::string& type : _userTypesDynamic) {
        url += "&usertypes[]=" + PercentEncode(type);
    }
    return url + "&method=" + EnumName(_userTypesMethod);
}

std::vector<std::string> Usertypes::UserTypesAll() const {
    std::vector<std::string> all = _userTypesServer;
    for (const std::string& type : _userTypesDynamic) {
        if (std::ranges::find(all, type) == all.end()) {
            all.push_back(type);
        }
    }
    return all;
}

bool Usertypes::AddUserType(const std::string& type) {
    if (type.empty() || !_usertypesAllowOverride) {
        return false;
    }
    if (std::ranges::find(_userTypesDynamic, type) == _userTypesDynamic.end()) {
        _userTypesDynamic.push_back(type);
    }
    return true;
}

bool Usertypes::AddUserType(const std::vector<std::string>& types) {
    if (!_usertypesAllowOverride) {
        return false;
    }
    for (const std::string& type : types) {
        AddUserType(type);
    }
    return true;
}

bool Usertypes::RemoveUserType(const std::string& type) {
    if (type.empty() || !_usertypesAllowOverride) {
        return false;
    }
    std::erase(_userTypesDynamic, type);
    return true;
}

bool Usertypes::RemoveUserType(const std::vector<std::string>& types) {
    if (!_usertypesAllowOverride) {
        return false;
    }
    for (const std::string& type : types) {
        RemoveUserType(type);
    }
    return true;
}

bool Usertypes::SetUserTypeMethod(UsertypeMethod method) {
    if (!_usertypesAllowOverride) {
        return false;
    }
    _userTypesMethod = method;
    return true;
}

} // namespace plinkary
