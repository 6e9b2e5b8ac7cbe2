/*
 * Reads one game database file against the schema and tells the outcome by exit code: 0 when it
 * reads, 1 when reading throws a JsonError, 2 when the arguments are wrong or the file yields no
 * text. NameSource rewords the error, so that it names a file under assets rather than a place in
 * the database.
 */
#include "app/ConfigTables.h"
#include "core/config/PVGameDatabase.h"
#include "foundation/json/Json.h"
#include "foundation/text/Regex.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace {

using namespace plinkary;

/// Turns "<table>: <key path>: <problem>" into a message that starts with the file to correct.
std::string NameSource(const std::string& error, const Json& database) {
    // With id "birds" at index 3, "categoryDB: categories[3].name: empty" becomes
    // "assets/categories/birds.json: name: empty".
    const auto record = Regex(R"(^(categoryDB|languageTable): (\w+)\[(\d+)\]\.?(.*))").Match(error);
    if (!record) {
        // Other tables have a file of their own: "shop: price: missing" becomes
        // "assets/config/shop.json: price: missing".
        return Regex(R"(^(\w+):)").Replace(error, "assets/config/$1.json:");
    }
    const std::string& list = record->groups[2];
    const std::string id = JsonString(database.at(record->groups[1]).at(list).at(std::stoul(record->groups[3])), "id");
    const std::string& problem = record->groups[4];
    if (list == "categories") {
        return fmt::format("assets/categories/{}.json: {}", id, problem);
    }
    return fmt::format("assets/{}: {}: {}", list == "topics" ? "topics.json" : "text/", id, problem);
}

} // namespace

int main(int argc, char** argv) {
    std::ostringstream text;
    // Streaming a buffer that gives no characters sets the fail bit, so an empty file ends here
    // just as one that cannot be opened.
    if (argc != 2 || !(text << std::ifstream(argv[1]).rdbuf())) {
        fmt::print(stderr, "Usage: check-database DATABASE_FILE\n");
        return 2;
    }
    try {
        PVGameDatabase::ReadBuiltIn(GameDatabaseSchema(), text.view());
        return 0;
    } catch (const JsonError& error) {
        fmt::print(stderr, "error: {}\n", NameSource(error.what(), TryParseJson(text.view()).value_or(Json())));
        return 1;
    }
}
