/*
 * Runs the file helpers against a real temporary folder and inspects what they leave on disk:
 * contents, permissions, stray files and error words. The fixture picks a random folder name but
 * does not make the folder, so the first write in a test has to create it.
 */
#include "foundation/files/Files.h"

#include "foundation/crypto/Tokens.h"
#include "foundation/files/FileSystem.h"

#include <gtest/gtest.h>

namespace plinkary {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
protected:
    // remove_all does nothing for a folder that was never made, as in the plain-name test.
    ~FilesTest() override { fs::remove_all(folder); }

    const fs::path folder = fs::temp_directory_path() / ("plinkary-" + RandomToken(8));
};

TEST_F(FilesTest, WhatIsWrittenIsPrivate) {
    const std::string bytes(200'000, '\0');
    Files::WriteAtomically(folder / "a/b.dat", bytes);
    EXPECT_EQ(Files::Read(folder / "a/b.dat"), bytes);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder / "a/b.dat").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // A folder cannot be read as a file, and TryRead answers with an empty result rather than an
    // exception.
    EXPECT_FALSE(Files::TryRead(folder / "a"));
}

TEST_F(FilesTest, AFailureAtAnyStepKeepsTheOldFileAndLeavesNoLitter) {
    using enum Files::Operation;
    Files::WriteAtomically(folder / "save", "old");
    for (const auto failing : {Open, Write, Sync, Rename}) {
        // The fault lasts until the end of this pass, so the read below has to succeed while it is
        // still in force.
        const Files::ScopedFault fault([&](auto operation, const auto&) { return operation == failing; });
        EXPECT_THROW(Files::WriteAtomically(folder / "save", "new"), fs::filesystem_error);
        EXPECT_EQ(Files::Read(folder / "save"), "old");
        // The one entry is "save" itself; a temporary file left by the failed write would make it
        // two.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    }
}

TEST_F(FilesTest, AFolderThatCannotBeWrittenSaysWhyInTheSystemsWords) {
    Files::WriteAtomically(folder / "file", "x");
    // The empty problem means that the folder can be written to, and the check has then created
    // it.
    const std::vector<std::pair<fs::path, std::string>> cases{
        {folder / "new/inner", ""},
        {folder / "file", "Not a directory"},
        {folder / "file/inner", "Not a directory"},
        {"/proc/plinkary-nothing", "No such file or directory"},
    };
    for (const auto& [path, problem] : cases) {
        EXPECT_EQ(Files::WriteProblem(path), problem) << path;
    }
    EXPECT_EQ(fs::status(folder / "new/inner").permissions(), fs::perms::owner_all);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "new/inner"), {}), 0) << "the trial file stays behind";
}

TEST_F(FilesTest, APlainNameCannotLeaveItsFolder) {
    EXPECT_TRUE(Files::IsPlainName("bundle..v2 é"));
    // The last name is built with a length of 3 so that its NUL stays inside.
    for (const std::string& name : std::vector<std::string>{"", "..", "/etc", "a/b", "a\\b", {"a\0b", 3}}) {
        EXPECT_FALSE(Files::IsPlainName(name)) << name;
    }
}

TEST_F(FilesTest, TheCacheHelperResolvesPathsAndReportsWithFlags) {
    const FileSystem cache(folder);
    EXPECT_EQ(cache.ResolvePath("/Assets/a/b.txt"), folder / "a/b.txt");
    EXPECT_EQ(cache.ResolvePath("x/Assets/b.txt"), folder / "x/Assets/b.txt");
    EXPECT_EQ(cache.ReadFile("a/b.txt").ToString(), "\nsuccess: False\nfileExists: False\nfile data:\n");
    EXPECT_FALSE(cache.DeleteFile("a/b.txt"));

    // The byte-order mark written here is absent from the data read back at the end.
    ASSERT_TRUE(cache.WriteFile("a/b.txt", "\uFEFFhi"));
    EXPECT_FALSE(cache.WriteFile("a/b.txt/c", "below a file"));
    // The copy needs a folder "c" that does not exist yet, and must survive the deletion of "a".
    cache.CopyFile("a/b.txt", "c/d");
    EXPECT_TRUE(cache.DeleteDirectory("a"));
    EXPECT_EQ(cache.ReadFile("c/d").data, "hi");
}

} // namespace
} // namespace plinkary
