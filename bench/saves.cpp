// The cost of keeping the player's records on the disk: one record saved at once, as a purchase saves the inventory,
// and every record of a profile read, as each start does.

#include "BenchGame.h"
#include "app/SavedRecords.h"
#include "core/inventory/UserInventory.h"
#include "core/saves/GameData.h"
#include "core/saves/LoadGameDataJob.h"
#include "engine/Engine.h"

namespace plinkary::bench {
namespace {

constexpr int saves = 200;
constexpr int loads = 50;

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Run() {
    Log::SetConsoleThreshold(LogType::Error);
    const Engine engine;
    const auto load = [] { std::make_shared<LoadGameDataJob>(SavedRecords())->Run(); };
    load();
    RecordSlots& records = GameData::Instance().CurrentProfile()->Records();
    for (std::size_t i = 0; i < records.Size(); ++i) {
        records.Create(i);
    }
    const auto inventory = GameData::Instance().GetProfileData<UserInventory>();
    for (int item = 0; item < 40; ++item) {
        inventory->inventoryQuantities[fmt::format("item_{}", item)] = item * 1'000;
    }
    GameData::Instance().SaveProfileData();

    std::vector<double> saveTimes;
    for (int save = 0; save < saves; ++save) {
        ++inventory->inventoryQuantities["item_0"];
        const auto start = Clock::now();
        inventory->Save();
        saveTimes.push_back(MillisecondsSince(start));
    }
    std::vector<double> loadTimes;
    for (int start = 0; start < loads; ++start) {
        const auto begin = Clock::now();
        load();
        loadTimes.push_back(MillisecondsSince(begin));
    }
    fmt::print("save_record_ms {:.3f} ms\n", Median(saveTimes));
    fmt::print("load_profile_ms {:.3f} ms\n", Median(loadTimes));
}

} // namespace
} // namespace plinkary::bench

int main() {
    plinkary::bench::Run();
}
