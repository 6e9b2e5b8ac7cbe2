#pragma once

#include "engine/routines/Routine.h"
#include "foundation/Callback.h"

#include <cstdint>
#include <string>
#include <utility>

namespace plinkary {

/// The editor's two exchanges with the editor service, whose address is the setting "editorServiceUrl". Each reports
/// only through its callbacks, once.
namespace DownloadHandle {

/// The version whose database travels as plain JSON; any other travels enciphered, as Base64 text.
inline constexpr std::string_view plainVersion = "2.0.2";

/// The database text of that version, in its form. `processDownload` hears ("1", "2") at the start, the megabytes
/// received and expected once a second while it runs, and ("complete", "complete") at the end.
Routine Download(std::string version, Callback<const std::string&> success, Callback<const std::string&> fail,
                 Callback<const std::string&, const std::string&> processDownload);
/// Sends the database under the object name, in the version's form.
Routine UploadToS3(std::string jsonData, std::string obj, std::string version, Callback<> success, Callback<> fail);
Routine UploadProcess(std::string url, std::string data, std::string obj, std::string version, Callback<> success,
                      Callback<> fail);

/// Megabytes received and expected, to two decimals. The second is not finite until the size is known.
std::pair<double, double> DownloadProgress(std::int64_t received, std::int64_t expected);

/// The version's form of a database's JSON: itself, or the content cipher's Base64 text. Empty when it cannot be
/// enciphered.
std::string Encode(const std::string& json, std::string_view version);

} // namespace DownloadHandle

} // namespace plinkary
