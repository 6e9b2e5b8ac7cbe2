#pragma once

#include <filesystem>

namespace plinkary::Folders {

/// Chooses the data folder, creating it private to the user. Call it before anything is read or saved.
/// Throws `std::runtime_error`, with a line fit to show, when the folder cannot be written.
void SetPersistentData(const std::filesystem::path& folder);

/// Where the game keeps what it saves and downloads. Until one is chosen, a temporary folder that goes with the engine.
std::filesystem::path PersistentData();

/// The files that come with the program.
std::filesystem::path ReadOnlyData();

} // namespace plinkary::Folders
