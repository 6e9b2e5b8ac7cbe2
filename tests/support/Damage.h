#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace plinkary {

/// What a phone's storage, or a person, may leave of a file.
enum class Damage { FlippedByte, Truncated, Empty, Garbage, Folder };

inline const std::vector<Damage> everyDamage{Damage::FlippedByte, Damage::Truncated, Damage::Empty, Damage::Garbage,
                                             Damage::Folder};

std::string NameOf(Damage damage);
/// The file must exist.
void Inflict(Damage damage, const std::filesystem::path& file);

} // namespace plinkary
