#pragma once

#include <string_view>

/// The word-list play-test tool's preferences.
namespace plinkary::WordListKeys {

/// The tester's name; empty until it has been asked.
inline constexpr std::string_view username = "wordlist_username";
inline constexpr std::string_view usernamePrefix = "tester_word_list_";
/// What each play log held when it was last uploaded.
inline constexpr std::string_view fileSync = "wordlist_file_sync";

} // namespace plinkary::WordListKeys
