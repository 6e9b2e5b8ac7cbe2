/*
 * Stores a player's file in the database, keyed by owner, folder path and name. The names and the
 * Base64 content are checked before the one statement that either inserts the file, replaces it or
 * leaves it alone.
 */
#include "server/features/Uploads.h"

#include "foundation/files/Files.h"
#include "foundation/text/Encoding.h"
#include "foundation/text/Strings.h"
#include "server/dispatch/Dispatcher.h"
#include "server/http/Router.h"

#include <algorithm>

namespace plinkary::server {
namespace {

void Upload(Call& call) {
    // Empty steps are dropped, so "logs//today/" is stored as "logs/today".
    const auto folders = Split(call.arguments.Text("cloudPath"), '/', SplitOptions::RemoveEmpty);
    const std::string name = call.arguments.Text("cloudFilename");
    // The names will be used as a path when somebody exports the files.
    if (!std::ranges::all_of(folders, Files::IsPlainName) || !Files::IsPlainName(name)) {
        throw Refusal::Malformed("The path and the file name must be plain names");
    }
    const auto content = FromBase64(call.arguments.Text("content", maxRequestBytes));
    if (!content) {
        throw Refusal::Malformed("The content must be Base64");
    }

    // Without replaceIfExists the WHERE is false on a conflict, so the existing row stays
    // untouched and no row counts as changed. That zero is how an existing file is recognised,
    // without a separate query beforehand.
    const int stored =
        call.database.Execute("INSERT INTO files VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
                              "ON CONFLICT DO UPDATE SET shareable = ?4, uploaded_at = ?5, content = ?6 WHERE ?7",
                              {call.caller, Join("/", folders), name, call.arguments.Flag("shareable"), call.now,
                               Blob{*content}, call.arguments.Flag("replaceIfExists")});
    if (stored == 0) {
        throw Refusal(409, BackendReason::FileExists, "A file of this name exists already");
    }
}

} // namespace

void AddUploadOperations(Dispatcher& dispatcher) {
    dispatcher.Add("file.upload", Upload);
}

} // namespace plinkary::server
