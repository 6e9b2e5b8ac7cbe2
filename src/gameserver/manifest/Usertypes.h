#pragma once

#include "foundation/text/EnumNames.h"
#include "gameserver/Singleton.h"

#include <string>
#include <vector>

namespace plinkary {

class Manifest;

/// How the server applies the user types that a request names.
enum class UsertypeMethod { Override, Additive };
PV_ENUM(UsertypeMethod, Override, Additive)

/// The user types that select variants of the manifest on the server, for testers.
class Usertypes final : public Owner, public Singleton<Usertypes> {
public:
    bool IsInitialized() const { return _initialized; }
    void PreInitialize() {}
    /// With the library's own manifest.
    void Initialize();
    /// Throws DependenciesNull without a manifest.
    void Initialize(const Manifest* manifest);
    /// Takes the lists from the manifest's "qa" node.
    void UpdateValuesFromManifest(const Manifest* manifest);

    /// Appends the types and the method to a query, unless there are no types to add.
    std::string AddUsertypesToRequestURL(std::string url) const;

    const std::vector<std::string>& UserTypesDynamic() const { return _userTypesDynamic; }
    const std::vector<std::string>& UserTypesServer() const { return _userTypesServer; }
    /// The server's types, then the others.
    std::vector<std::string> UserTypesAll() const;
    void SetServerUserTypes(std::vector<std::string> types) { _userTypesServer = std::move(types); }

    // These change nothing and answer false unless overriding is allowed.
    bool AddUserType(const std::string& type);
    bool AddUserType(const std::vector<std::string>& types);
    bool RemoveUserType(const std::string& type);
    bool RemoveUserType(const std::vector<std::string>& types);
    bool SetUserTypeMethod(UsertypeMethod method);
    /// Always allowed.
    void ClearAllUserTypes() { _userTypesDynamic.clear(); }

    UsertypeMethod Method() const { return _userTypesMethod; }
    bool AllowsOverride() const { return _usertypesAllowOverride; }

private:
    std::vector<std::string> _userTypesDynamic;
    std::vector<std::string> _userTypesServer;
    UsertypeMethod _userTypesMethod = UsertypeMethod::Override;
    bool _usertypesAllowOverride = true;
    Handle<const Manifest> _manifest;
    bool _initialized = false;
};

} // namespace plinkary
