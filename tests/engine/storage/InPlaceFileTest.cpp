#include "engine/storage/InPlaceFile.h"
#include "engine/Engine.h"
#include "engine/storage/Folders.h"
#include "foundation/files/Files.h"

#include <gtest/gtest.h>

namespace plinkary {
namespace {

namespace fs = std::filesystem;

// A folder where the file belongs would keep it from being made on every start to come.
TEST(InPlaceFileTest, AFolderInItsPlaceIsSetAsideAndTheFileMade) {
    const Engine engine;
    const fs::path path = Folders::PersistentData() / ".in-place";
    fs::remove_all(path);
    fs::create_directories(path / "inside");
    InPlaceFile file(path, "TEST", 1024);
    EXPECT_EQ(file.Read(), std::nullopt);
    ASSERT_TRUE(file.Reserve());
    ASSERT_TRUE(file.Write("held"));
    EXPECT_EQ(InPlaceFile(path, "TEST", 1024).Read(), "held");
    EXPECT_TRUE(fs::is_directory(fs::path(path).concat(".damaged") / "inside"));
}

// The rank screen's first award reserves the file: only what it holds has to wait for the disk.
TEST(InPlaceFileTest, AReserveWaitsForNoSyncWhileADurableWriteDoes) {
    const Engine engine;
    const fs::path path = Folders::PersistentData() / ".in-place";
    fs::remove_all(path);
    int syncs = 0;
    const Files::ScopedFault counting([&](Files::Operation step, const fs::path&) {
        syncs += step == Files::Operation::Sync ? 1 : 0;
        return false;
    });
    InPlaceFile file(path, "TEST", 1024);
    ASSERT_TRUE(file.Reserve());
    EXPECT_EQ(syncs, 0);
    ASSERT_TRUE(file.Write("held"));
    EXPECT_EQ(syncs, 1);
    EXPECT_EQ(InPlaceFile(path, "TEST", 1024).Read(), "held");
}

} // namespace
} // namespace plinkary
