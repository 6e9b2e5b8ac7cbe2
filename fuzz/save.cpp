// One saved record, as it is found on the device: the key of its slot in the save layout, a line break, and the
// record's text. It is read by the game's save files, written back, and read and written again: the second file must
// be the first, or something that was read did not survive a save.

#include "FuzzTarget.h"
#include "app/SavedRecords.h"
#include "core/saves/SaveFiles.h"
#include "core/saves/SimpleCrypto.h"
#include "engine/Engine.h"
#include "engine/storage/FailedWrites.h"
#include "foundation/Log.h"
#include "foundation/files/Files.h"
#include "foundation/files/TemporaryFolder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

using namespace plinkary;
using namespace plinkary::fuzz;
namespace fs = std::filesystem;

const SimpleCrypto cipher("fuzz");

struct Fixture {
    Engine engine;
    SaveLayout layout = SavedRecords();
    TemporaryFolder folder;

    Fixture() {
        Log::SetConsoleThreshold(LogType::Exception);
        SaveLayout::Current() = layout;
    }

    const RecordSlot* Find(std::string_view key) const {
        for (const auto* records : {&layout.profileRecords, &layout.globalRecords}) {
            for (const RecordSlot& slot : *records) {
                if (slot.key == key) {
                    return &slot;
                }
            }
        }
        return nullptr;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Shared<Fixture>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fixture& fixture = Shared<Fixture>();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto end = input.find('\n');
    const RecordSlot* const slot = end == input.npos ? nullptr : fixture.Find(input.substr(0, end));
    if (!slot) {
        return -1;
    }

    SaveFiles files(std::make_unique<SimpleCrypto>(cipher));
    const fs::path file = fixture.folder.Path() / "record.dat";
    Files::WriteAtomically(file, cipher.Encrypt(std::string(input.substr(end + 1))));
    const std::shared_ptr<void> first = files.Read(file, *slot);
    if (first) {
        // The file goes in place on the writing thread.
        files.Write(file, *slot, first.get());
        FailedWrites::Get().WaitForWrites();
        const std::string written = Files::Read(file);
        const std::shared_ptr<void> second = files.Read(file, *slot);
        if (!second) {
            std::abort(); // The game cannot read what it wrote.
        }
        files.Write(file, *slot, second.get());
        FailedWrites::Get().WaitForWrites();
        if (Files::Read(file) != written) {
            std::abort(); // A save changed what was read back.
        }
    }
    files.Delete(file);
    // The disk's thread finishes this input's writes before the next begins, so that their memory is this input's.
    FailedWrites::Get().WaitForSyncs();
    return 0;
}
