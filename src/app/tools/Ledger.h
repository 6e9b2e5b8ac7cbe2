#pragma once

#include "foundation/json/JsonFwd.h"

namespace plinkary {

class GameData;

/// What a crash must neither lose nor repeat: items, purchases, gifts, rank, story, daily bonus and finished turns;
/// also which matches are over, since the game drops the oldest of those, and the store's paid purchases not yet
/// granted.
Json Ledger(const GameData& data);
/// The same, read from the profile's files as its next start reads them; null when there are none yet.
Json SavedLedger();
/// The running game's, or null before a profile is loaded.
Json LiveLedger();

} // namespace plinkary
