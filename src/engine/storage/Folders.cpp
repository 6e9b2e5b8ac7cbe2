#include "engine/storage/Folders.h"

#include "engine/Engine.h"
#include "foundation/files/Files.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <optional>

namespace plinkary {

namespace fs = std::filesystem;

namespace {

struct DataFolder {
    fs::path path;
    std::optional<QTemporaryDir> temporary;
};

} // namespace

void Folders::SetPersistentData(const fs::path& folder) {
    if (const std::string problem = Files::WriteProblem(folder); !problem.empty()) {
        throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}", folder.string(), problem));
    }
    // One made beforehand, or by an earlier build, becomes private with what it holds.
    Files::MakePrivate(folder);
    ProcessWide<DataFolder>().path = fs::absolute(folder);
}

fs::path Folders::PersistentData() {
    auto& folder = ProcessWide<DataFolder>();
    if (folder.path.empty()) {
        SetPersistentData(folder.temporary.emplace().path().toStdString());
    }
    return folder.path;
}

fs::path Folders::ReadOnlyData() {
    // Servers and tools may ask before an application object exists, when Qt cannot say where the program lies.
    fs::path programs;
    if (QCoreApplication::instance() != nullptr) {
        programs = QCoreApplication::applicationDirPath().toStdString();
    } else {
        std::error_code error;
        programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    }
    return programs.parent_path() / "data";
}

} // namespace plinkary
