/*
 * Fills a small SQLite database to its limit and checks both ends of the failure: the transaction
 * leaves nothing behind, and the router turns the exception into a reply that asks the caller to
 * try again later.
 */
#include "foundation/files/TemporaryFolder.h"
#include "foundation/net/BackendProtocol.h"
#include "server/http/Router.h"
#include "server/storage/Database.h"
#include "support/TestLog.h"

#include <gtest/gtest.h>

namespace plinkary::server {
namespace {

// The database's limit on its own pages stands for a disk without room: SQLite reports both alike.
TEST(DatabaseFull, AWriteWithoutRoomKeepsNothingAndTheCallerIsToldToSendItAgain) {
    const TemporaryFolder folder;
    Database database(folder.Path() / "full.sqlite");
    database.ExecuteScript("CREATE TABLE turns (summary TEXT)");
    const Json pages = database.Row("PRAGMA page_count");
    // The cap equals the pages already in use, so no further page can be added. A short row still
    // fits into the space left in them, while 64 KiB does not.
    database.ExecuteScript(("PRAGMA max_page_count = " + std::to_string(pages["page_count"].get<int>())).c_str());
    const std::string big(64 * 1024, 't');
    {
        // The transaction is never committed. Leaving the block therefore has to undo the first
        // insert too, although that one succeeded.
        Transaction transaction(database);
        database.Execute("INSERT INTO turns VALUES ('first')");
        EXPECT_THROW(database.Execute("INSERT INTO turns VALUES (?)", {std::string_view(big)}), DatabaseFull);
    }
    EXPECT_TRUE(database.Rows("SELECT * FROM turns").empty());

    Router router;
    router.Add("POST", "/dispatcherv2/", [&](const HttpRequest&, std::string_view) -> HttpResponse {
        // This throws again, and the handler does not catch it. The router has to translate the
        // exception itself, so individual handlers need no code for a full disk.
        database.Execute("INSERT INTO turns VALUES (?)", {std::string_view(big)});
        return Respond(200, "application/json", "{}");
    });
    const HttpResponse response = router.Handle({.method = "POST", .url = "/dispatcherv2/match.submitTurn"});
    // A 503 with Retry-After marks the failure as temporary, in contrast to a request that is
    // wrong and would fail each time.
    EXPECT_EQ(response.status, 503);
    EXPECT_EQ(ParseJson(response.body).value("reason_code", 0), BackendReason::StorageFull);
    EXPECT_EQ(response.headers.Get("Retry-After"), "5");
    EXPECT_TRUE(TestLog::Contains("database or disk is full")) << "said as a warning, not as a fault";
}

} // namespace
} // namespace plinkary::server
