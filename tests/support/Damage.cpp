#include "support/Damage.h"

#include "foundation/files/Files.h"

namespace plinkary {

std::string NameOf(Damage damage) {
    switch (damage) {
    case Damage::FlippedByte:
        return "a flipped byte";
    case Damage::Truncated:
        return "truncated";
    case Damage::Empty:
        return "empty";
    case Damage::Garbage:
        return "garbage";
    case Damage::Folder:
        return "a folder";
    }
    return "?";
}

void Inflict(Damage damage, const std::filesystem::path& file) {
    std::string bytes = Files::Read(file);
    switch (damage) {
    // One bit of a byte in the middle, so that a digit may become another and the text still parse.
    case Damage::FlippedByte:
        bytes[bytes.size() / 2] ^= 0x01;
        break;
    case Damage::Truncated:
        bytes.resize(bytes.size() / 2);
        break;
    case Damage::Empty:
        bytes.clear();
        break;
    case Damage::Garbage:
        bytes = std::string("\x89PNG\r\n\x1A\n\0\0\xFF{", 13);
        break;
    case Damage::Folder:
        Files::Remove(file);
        std::filesystem::create_directories(file / "inside");
        return;
    }
    Files::WriteAtomically(file, bytes);
}

} // namespace plinkary
