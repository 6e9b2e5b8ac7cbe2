#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace plinkary {

/// The table that folds accented letters and ligatures into plain ones.
class Symbols {
public:
    /// The built-in table, which judging uses.
    static const Symbols& Instance();

    Symbols() { Initialize(); }

    /// Characters outside the table are kept.
    std::string Fold(std::string_view text) const;

    /// Goes back to the built-in table.
    void Initialize();
    /// Replaces the table. Each line holds some characters, a tab and their replacement.
    void LoadFromStrings(const std::vector<std::string>& lines);
    /// Does nothing when the file is missing.
    void LoadFromFile(const std::filesystem::path& path);

private:
    void Add(std::string_view characters, std::string_view replacement);

    std::unordered_map<char32_t, std::string> _symbols;
};

} // namespace plinkary
