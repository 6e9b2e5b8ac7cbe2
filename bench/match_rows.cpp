// What one row of the main menu's match list costs to make: the objects in a copy of its template, and the time of a
// copy, as the median of several batches made one after another in the running game.

#include "BenchGame.h"
#include "engine/scene/Templates.h"
#include "foundation/files/TemporaryFolder.h"

#include <QQuickItem>

#include <chrono>

namespace plinkary::bench {
namespace {

constexpr int batches = 7;
constexpr int rowsPerBatch = 50;

void Run() {
    Log::SetConsoleThreshold(LogType::Error);
    const TemporaryFolder folder;
    BenchGame game(folder.Path(), false);
    game.StartAsGuest();
    game.ExpectMenu();

    Node& parent = SceneManager::Get().ActiveRoot();
    const Node& first = Templates::Get().Instantiate("MatchViewItem", parent);
    const auto objects = first.Item().findChildren<QObject*>().size() + 1;
    const auto items = first.Item().findChildren<QQuickItem*>().size() + 1;

    std::vector<double> perRow;
    for (int batch = 0; batch < batches; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int row = 0; row < rowsPerBatch; ++row) {
            Templates::Get().Instantiate("MatchViewItem", parent);
        }
        perRow.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                         rowsPerBatch);
        game.RunFrames();
    }
    std::ranges::sort(perRow);
    fmt::print("match_row_objects {} objects\n", objects);
    fmt::print("match_row_items {} items\n", items);
    fmt::print("match_row_make_ms {:.2f} ms\n", perRow[perRow.size() / 2]);
}

} // namespace
} // namespace plinkary::bench

int main() {
    plinkary::bench::Run();
}
