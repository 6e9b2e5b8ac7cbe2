#pragma once

#include <filesystem>
#include <string_view>

/// Where the category editor keeps its copy, and the name of this game's database at the editor service.
namespace plinkary::WebGlConstants {

inline constexpr std::string_view BUCKET_OBJECT = "PlinkaryVorn";
/// The file of a key is `key` + ".json" in this folder.
std::filesystem::path LOCAL_SAVE_PATH();

} // namespace plinkary::WebGlConstants
