#include "engine/Engine.h"
#include "engine/ThreadPool.h"
#include "engine/kit/native/PictureProvider.h"
#include "engine/storage/FailedWrites.h"
#include "engine/storage/Folders.h"
#include "engine/widgets/Pictures.h"
#include "foundation/files/Files.h"

#include <gmock/gmock.h>

#include <QImage>

#include <cerrno>
#include <filesystem>
#include <future>
#include <optional>

namespace plinkary {
namespace {

/// As Qt's loader thread asks.
QImage RequestOnAnotherThread(PictureProvider& provider, const PictureRequest& request) {
    return std::async(std::launch::async,
                      [&] {
                          QSize size;
                          return provider.requestImage(request.ToUrl().section('/', 3), &size, {});
                      })
        .get();
}

bool HasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() > 0) {
                return true;
            }
        }
    }
    return false;
}

// A picture still drawing when the game ends holds the store, and draws from it alone; one asked for later is not
// drawn.
TEST(PictureStoreTest, ADrawingOutlivesTheGameAndARequestAfterItDrawsNothing) {
    PictureProvider provider;
    std::optional<Engine> engine(std::in_place);
    provider.Attach(Pictures::Get().Store());
    const QImage drawn = RequestOnAnotherThread(provider, {.id = "icons/back", .size = {120, 120}});
    ASSERT_EQ(drawn.size(), QSize(120, 120));
    ASSERT_TRUE(HasInk(drawn));

    std::shared_ptr<const PictureStore> drawing = Pictures::Get().Store().lock();
    engine.reset();
    EXPECT_TRUE(HasInk(drawing->Load("icons/back", {90, 90}, false)));

    drawing.reset();
    const QImage late = RequestOnAnotherThread(provider, {.id = "icons/back", .size = {120, 120}});
    EXPECT_EQ(late.size(), QSize(120, 120));
    EXPECT_FALSE(HasInk(late));
}

// A large picture goes back to the system once nothing shows it, as the store holds no share of its pixels, and comes
// again from its kept file; small ones stay in memory, as they are drawn again and again. An avatar's frame is large:
// the allocator maps its pixels apart, so kept they would stay out of the heap's reach for screens long closed.
TEST(PictureStoreTest, ALargePictureIsNotKeptInMemoryOnceNothingShowsIt) {
    const Engine engine;
    const std::shared_ptr<const PictureStore> store = Pictures::Get().Store().lock();
    for (const auto& [id, large] :
         {std::pair{"scenes/sunburst", QSize(1200, 1200)}, std::pair{"frames/white", QSize(440, 440)},
          std::pair{"icons/back", QSize(260, 260)}}) {
        SCOPED_TRACE(id);
        std::size_t drawn = 0;
        {
            const QImage shown = store->Load(id, large, false);
            ASSERT_TRUE(HasInk(shown));
            EXPECT_TRUE(shown.isDetached());
            drawn = qHashBits(shown.constBits(), shown.sizeInBytes());
        }
        const QImage again = store->Load(id, large, false);
        EXPECT_TRUE(again.isDetached());
        EXPECT_EQ(qHashBits(again.constBits(), again.sizeInBytes()), drawn);
    }

    const QImage small = store->Load("icons/back", {120, 120}, false);
    EXPECT_FALSE(small.isDetached());
    EXPECT_EQ(small.constBits(), store->Load("icons/back", {120, 120}, false).constBits());
}

// What is kept of drawn pictures only saves drawing them again, so on a full disk it makes room for the game's files.
TEST(PictureStoreTest, PicturesKeptOnAFullDiskMakeRoomForASaveThatThePlayerNeverHearsOf) {
    namespace fs = std::filesystem;
    Engine engine;
    const fs::path kept = Folders::PersistentData() / "Cache" / "Pictures";
    ASSERT_TRUE(HasInk(Pictures::Get().Load("icons/back", {120, 120}, false)));
    ThreadPool::WaitForAll();
    ASSERT_FALSE(fs::is_empty(kept));

    // Full for as long as the pictures take the room.
    const Files::ScopedFault fault(
        [&](Files::Operation step, const fs::path&) { return step != Files::Operation::Read && fs::exists(kept); },
        ENOSPC);
    const fs::path record = Folders::PersistentData() / "record.json";
    FailedWrites::Get().Replace(record, "saved");
    FailedWrites::Get().WaitForWrites();
    engine.Step(0.1s);
    EXPECT_EQ(Files::TryRead(record), "saved");
    EXPECT_FALSE(FailedWrites::Get().IsFull());
    EXPECT_FALSE(FailedWrites::Get().TakeNotice());
    EXPECT_TRUE(HasInk(Pictures::Get().Load("icons/back", {90, 90}, false)));
}

} // namespace
} // namespace plinkary
