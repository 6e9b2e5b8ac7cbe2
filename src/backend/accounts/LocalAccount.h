#pragma once

namespace plinkary {

class Object;

/// What this device holds of the player's account.
namespace LocalAccount {

/// Leaves the social network, deletes the profile and every preference, and reboots. It all happens at the end of the
/// frame, so that nothing runs without a profile. `session` is a service that lasts until then.
void WipeAndReboot(const Object& session);

} // namespace LocalAccount

} // namespace plinkary
