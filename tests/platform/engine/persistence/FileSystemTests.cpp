/*
 * Exercises FileSystem against real files in a temporary folder: whole-file reads and writes,
 * copies, moves and appends. A write fills a temporary file beside its target and then replaces
 * the target with it. The replace hook runs between these two steps, so tests can throw or kill
 * the process at that point. Most checks end by listing the folder, which shows leftovers that
 * reading the target alone would miss. Failures are told apart by type: FileNotFoundException for
 * something to read that is not there, IOException for other trouble.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/persistence/FileSystem.h"
#include "platform/runtime/Exceptions.h"
#include "tests/platform/engine/persistence/TemporaryFolder.h"

namespace {

using Platform::Engine::FileSystem;
using Platform::Engine::Testing::TemporaryFolder;
using Platform::Runtime::FileNotFoundException;
using Platform::Runtime::IOException;

class FileSystemTest : public ::testing::Test {
protected:
    // Both members are made anew for each test, so a hook or read limit set in one does not reach
    // the next.
    TemporaryFolder folder;
    FileSystem files;
};

TEST_F(FileSystemTest, WritesCreateAndReplaceWholeFiles) {
    const auto file = folder / "data.save";
    files.WriteAllBytes(file, std::vector<std::uint8_t>{1, 2, 3, 0, 255});
    EXPECT_EQ(files.ReadAllBytes(file), (std::vector<std::uint8_t>{1, 2, 3, 0, 255}));

    files.WriteAllText(file, "shorter");
    EXPECT_EQ(files.ReadAllText(file), "shorter");
    files.WriteAllBytes(file, {});
    EXPECT_TRUE(files.ReadAllBytes(file).empty());
    // The list holds the target alone, so none of the three writes left its temporary file behind.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"data.save"});
}

TEST_F(FileSystemTest, TextDropsALeadingByteOrderMarkOnly) {
    const auto file = folder / "text.json";
    // EF BB BF is the UTF-8 byte order mark and C3 A9 an ordinary two-byte character, which must
    // stay.
    TemporaryFolder::Write(file, "\xEF\xBB\xBF{\"a\":\"\xC3\xA9\"}");
    EXPECT_EQ(files.ReadAllText(file), "{\"a\":\"\xC3\xA9\"}");
    files.WriteAllText(file, "\xC3\xA9");
    // Read back through the helper, not through FileSystem, which would hide a mark that the write
    // had added.
    EXPECT_EQ(TemporaryFolder::Read(file), "\xC3\xA9");
}

TEST_F(FileSystemTest, OnlyAMissingFileIsFileNotFound) {
    EXPECT_THROW(files.ReadAllBytes(folder / "absent.save"), FileNotFoundException);
    // For a read, a missing parent folder counts as a missing file. For a write it is an
    // IOException, as later tests show.
    EXPECT_THROW(files.ReadAllText(folder / "no-folder" / "absent.save"), FileNotFoundException);

    std::filesystem::create_directory(folder / "a-folder");
    TemporaryFolder::Write(folder / "plain", "x");
    for (const auto& path : {folder / "a-folder", folder / "plain" / "below-a-file"}) {
        try {
            files.ReadAllBytes(path);
            // Records the failure without leaving the test, so that the second path is still
            // tried.
            ADD_FAILURE() << path << " was read";
        } catch (const FileNotFoundException&) {
            // ENOTDIR below a plain file is "not there" as well.
            EXPECT_EQ(path, folder / "plain" / "below-a-file");
        } catch (const IOException& error) {
            EXPECT_EQ(path, folder / "a-folder") << error.what();
        }
    }
}

TEST_F(FileSystemTest, AnUnreadableFileIsAnIoErrorNotFileNotFound) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    const auto file = folder / "locked";
    TemporaryFolder::Write(file, "x");
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // Handlers are tried in order, so FileNotFoundException has to stand before IOException for
    // the two outcomes to be told apart whatever their inheritance.
    try {
        files.ReadAllBytes(file);
        FAIL();
    } catch (const FileNotFoundException&) {
        FAIL() << "reported as missing";
    } catch (const IOException&) {
    }
}

TEST_F(FileSystemTest, AFileAboveTheLimitIsRefusedBeforeItIsRead) {
    const auto file = folder / "big";
    TemporaryFolder::Write(file, std::string(17, 'x'));
    // The limit is inclusive: 17 bytes are refused and 16 are read.
    files.SetMaxReadSize(16);
    EXPECT_THROW(files.ReadAllBytes(file), IOException);
    TemporaryFolder::Write(file, std::string(16, 'x'));
    EXPECT_EQ(files.ReadAllBytes(file).size(), 16u);
}

// The bytes come back in a buffer of the file's size, without spare room;
// a file whose size is not known in advance (the kernel's report 0) is read
// to its end, within the limit all the same.
TEST_F(FileSystemTest, AFileIsReadByItsSize) {
    const auto file = folder / "data.save";
    for (const std::size_t size : {std::size_t{1}, std::size_t{4096}, std::size_t{100000}}) {
        TemporaryFolder::Write(file, std::string(size, 'x'));
        const std::vector<std::uint8_t> bytes = files.ReadAllBytes(file);
        EXPECT_EQ(bytes.size(), size);
        // A buffer that grew while reading would usually end with spare capacity, so equality
        // shows that it was sized first.
        EXPECT_EQ(bytes.capacity(), size);
    }

    const std::filesystem::path kernelFile = "/proc/self/status";
    // The rest relies on this reported size of 0. With it, a check of the size alone would let the
    // file pass, so the limit has to be applied to the bytes as they arrive.
    ASSERT_EQ(std::filesystem::file_size(kernelFile), 0u);
    EXPECT_NE(files.ReadAllText(kernelFile).find("Name:"), std::string::npos);
    files.SetMaxReadSize(16);
    EXPECT_THROW(files.ReadAllBytes(kernelFile), IOException);
}

// The write is interrupted after the temporary file is complete and before
// it replaces the target, as a crash or a failing rename would.
TEST_F(FileSystemTest, AnInterruptedWriteLeavesTheOldFileAndNoTemporaryFile) {
    const auto file = folder / "data.save";
    files.WriteAllText(file, "old save");

    std::filesystem::path seenTemporary;
    files.SetReplaceHook([&](const std::filesystem::path& temporary, const std::filesystem::path& target) {
        seenTemporary = temporary;
        EXPECT_EQ(target, file);
        // A rename replaces its target in one step only within one file system, so the temporary
        // file has to be in the target's own folder.
        EXPECT_EQ(temporary.parent_path(), file.parent_path());
        EXPECT_EQ(TemporaryFolder::Read(temporary), "new save, complete");
        throw std::runtime_error("power cut");
    });
    // The hook's exception comes out with its own type, not wrapped in an IOException.
    EXPECT_THROW(files.WriteAllText(file, "new save, complete"), std::runtime_error);

    EXPECT_EQ(files.ReadAllText(file), "old save");
    EXPECT_FALSE(std::filesystem::exists(seenTemporary));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"data.save"});

    // A first write that is interrupted creates nothing.
    files.SetReplaceHook([](const auto&, const auto&) { throw std::runtime_error("power cut"); });
    EXPECT_THROW(files.WriteAllText(folder / "new.save", "x"), std::runtime_error);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"data.save"});

    // Removes the hook; the write below then runs to its end.
    files.SetReplaceHook(nullptr);
    files.WriteAllText(file, "new save");
    EXPECT_EQ(files.ReadAllText(file), "new save");
}

// Killed for real, in a child process, after the temporary file is complete
// and before the rename: the temporary stays behind until the next write of
// the same target, which removes it and nothing else.
TEST_F(FileSystemTest, TheNextWriteRemovesWhatKilledWritesOfTheSameTargetLeftBehind) {
    const auto file = folder / "data.save";
    files.WriteAllText(file, "old save");
    for (int kill = 0; kill < 2; ++kill) {
        // The child gets its own copy of the fixture, so the hook it sets does not exist in the
        // parent.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // SIGKILL cannot be caught, so no destructor or handler of the child gets to remove
            // the temporary file.
            files.SetReplaceHook([](const auto&, const auto&) { ::raise(SIGKILL); });
            files.WriteAllText(file, "new save");
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Makes sure that the child died from the signal. Had it passed the hook, it would have
        // ended through _exit, which skips the destructors of the fixture it shares a folder with.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }
    // The second write cleared the first one's leftover before it was killed.
    EXPECT_EQ(folder.Names().size(), 2u);
    EXPECT_EQ(files.ReadAllText(file), "old save");

    // Names close to a temporary of "data.save" but not one, and temporaries
    // of other targets.
    const std::vector<std::string> kept = {
        "data.save.tmp",         "data.save.ab12.tmp",       "data.save.abc1234.tmp",
        "data.save.ab-_12.tmp",  "data.save.abc123.bak",     "data.saveXabc123.tmp",
        "xdata.save.abc123.tmp", "data.save.abc123.tmp.old", "other.save.abc123.tmp"};
    // The near misses differ from the form "data.save.abc123.tmp" in one part: four or seven
    // characters in place of six, characters other than letters and digits, another ending,
    // another separator, or another target name.
    for (const std::string& name : kept) TemporaryFolder::Write(folder / name, "someone else's");
    // This name fits the form, but it belongs to a folder, and the cleanup must leave folders
    // alone.
    std::filesystem::create_directory(folder / "data.save.Dir123.tmp");

    files.WriteAllText(file, "new save");
    EXPECT_EQ(files.ReadAllText(file), "new save");
    std::vector<std::string> expected = kept;
    expected.push_back("data.save");
    expected.push_back("data.save.Dir123.tmp");
    // Names is compared in sorted order, and the list above is not sorted.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Names(), expected);
}

TEST_F(FileSystemTest, AWriteThatCannotStartIsAnIoErrorAndChangesNothing) {
    EXPECT_THROW(files.WriteAllText(folder / "no-folder" / "data.save", "x"), IOException);
    std::filesystem::create_directory(folder / "data.save");
    EXPECT_THROW(files.WriteAllText(folder / "data.save", "x"), IOException);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "data.save"));
    // Neither failed write left a temporary file, and the missing folder was not created.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"data.save"});
}

// The save keeps its previous file as a copy before each write: the copy
// must stay what the file was when the file is then replaced.
TEST_F(FileSystemTest, ACopyReplacesItsTargetWholeAndOutlivesTheNextWriteOfItsSource) {
    const auto file = folder / "data.save";
    const auto copy = folder / "data.save.bak";
    // A missing source is an ordinary outcome, reported by false without an exception, and no
    // empty copy appears.
    EXPECT_FALSE(files.CopyFile(file, copy)) << "nothing to copy";
    EXPECT_EQ(folder.Names(), std::vector<std::string>{});

    files.WriteAllText(file, "first");
    EXPECT_TRUE(files.CopyFile(file, copy));
    files.WriteAllText(file, "second");
    // The copy keeps "first" although its source now holds "second". The next round moves it on to
    // "second" while the source becomes "third".
    EXPECT_EQ(files.ReadAllText(copy), "first");
    EXPECT_TRUE(files.CopyFile(file, copy));
    files.WriteAllText(file, "third");
    EXPECT_EQ(files.ReadAllText(copy), "second");
    EXPECT_EQ(files.ReadAllText(file), "third");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"data.save", "data.save.bak"}));

    std::filesystem::create_directory(folder / "a-folder");
    EXPECT_THROW(files.CopyFile(folder / "a-folder", copy), IOException);
    EXPECT_THROW(files.CopyFile(file, folder / "no-folder" / "copy"), IOException);
    // Both failed copies left the earlier copy as it was.
    EXPECT_EQ(files.ReadAllText(copy), "second");
}

TEST_F(FileSystemTest, AMoveToANewNameNeverReplacesAFile) {
    const auto file = folder / "data.save";
    const auto aside = folder / "data.save.damaged";
    files.WriteAllText(file, "damaged bytes");
    files.WriteAllText(aside, "older damaged bytes");
    // A taken name gives false and leaves both files untouched, so the caller can try another
    // name.
    EXPECT_FALSE(files.MoveToNewName(file, aside));
    EXPECT_EQ(files.ReadAllText(file), "damaged bytes");
    EXPECT_EQ(files.ReadAllText(aside), "older damaged bytes");

    EXPECT_TRUE(files.MoveToNewName(file, folder / "data.save.damaged-2"));
    EXPECT_EQ(files.ReadAllText(folder / "data.save.damaged-2"), "damaged bytes");
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"data.save.damaged", "data.save.damaged-2"}));

    // The successful move above took the source away, so here it is missing.
    EXPECT_THROW(files.MoveToNewName(file, folder / "elsewhere"), FileNotFoundException);
    EXPECT_THROW(files.MoveToNewName(aside, folder / "no-folder" / "x"), IOException);
}

}  // namespace

namespace {

// Unlike WriteAllText, each call keeps what is already in the file. The fixture is visible here
// because unnamed namespaces within one source file are the same namespace.
TEST_F(FileSystemTest, AppendsAddToTheEndAndCreateAMissingFileButNotItsFolder) {
    const auto file = folder / "events.jsonl";
    files.AppendAllText(file, "{\"a\":1}\n");
    files.AppendAllText(file, "{\"b\":2}\n");
    EXPECT_EQ(files.ReadAllText(file), "{\"a\":1}\n{\"b\":2}\n");
    EXPECT_THROW(files.AppendAllText(folder / "missing" / "events.jsonl", "x"), IOException);
    // The target is the folder itself, which cannot be opened for appending.
    EXPECT_THROW(files.AppendAllText(folder.Path(), "x"), IOException);
}

}  // namespace
