/*
 * Reads four named JSON files from the read-only data folder into a new table, readies their
 * answers, and hands the table to the callback, even when it has stayed empty.
 */
#include "round/categories/CategoryDBFileLoader.h"

#include "engine/storage/Folders.h"
#include "foundation/files/Files.h"
#include "foundation/json/Serializer.h"
#include "round/categories/CategoryDB.h"

namespace plinkary::CategoryDBFileLoader {

void Load(const Callback<std::shared_ptr<CategoryDB>>& onComplete) {
    const auto table = std::make_shared<CategoryDB>();
    for (const char* file : {"category_canadian_prime_ministers.json", "category_five_tastes.json",
                             "category_largest_cities.json", "category_words_that_rhyme_with_day.json"}) {
        // The try block is inside the loop, so one bad file does not stop the others. The category
        // is added last, so a failure leaves no half-read entry.
        try {
            auto category = Deserialize<Category>(Files::Read(Folders::ReadOnlyData() / "Database/Json" / file));
            category.PreprocessData();
            table->categories.push_back(std::make_shared<Category>(std::move(category)));
        } catch (const std::runtime_error& error) {
            Log::Error("Cannot load {}: {}", file, error.what());
        }
    }
    onComplete(table);
}

} // namespace plinkary::CategoryDBFileLoader
