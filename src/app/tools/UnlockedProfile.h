#pragma once

namespace plinkary {

/// Gives the signed-in player every item but the ad-free pass, the rank below the highest and the story's last level,
/// so that a test can reach what a new player cannot. Throws when no one has signed in yet.
void UnlockEverything();

} // namespace plinkary
