#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {

// Whole-file reads and writes.
//
// Reads tell a missing file (FileNotFoundException, also when its folder is
// missing) from every other failure (IOException): the save loader starts a
// new game on the first and must stop on the second. A file larger than
// MaxReadSize is refused before anything is allocated.
//
// Writes are atomic: the bytes go to a temporary file in the target's folder,
// which is flushed to the disk and then renamed over the target. A crash, a
// full disk or any failure on the way leaves the old file as it was, and the
// temporary file is removed; one that a killed process left behind is removed
// by the next write of the same target. Failures are IOException.
//
// Appends (logs of lines) add to the end of a file, creating it if needed:
// each call is one write of the whole text to a file opened for appending,
// so lines from several writers never interleave within a call; a failure
// part way may leave a partial last line, which a line reader skips.
class FileSystem {
public:
    // Larger files are not the game's and are refused as damaged.
    static constexpr std::size_t DefaultMaxReadSize = std::size_t{256} << 20;

    // Runs when the temporary file is complete and on the disk, just before it
    // replaces the target. Tests throw from it to interrupt a write there.
    using ReplaceHook =
        std::function<void(const std::filesystem::path& temporary, const std::filesystem::path& target)>;

    std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path) const;
    // The bytes as UTF-8 text; a leading byte-order mark is dropped.
    std::string ReadAllText(const std::filesystem::path& path) const;

    void WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) const;
    // UTF-8, without a byte-order mark.
    void WriteAllText(const std::filesystem::path& path, std::string_view text) const;

    // Appends the UTF-8 text at the end of the file, creating the file (not
    // its folder) when it is missing. IOException on failure.
    void AppendAllText(const std::filesystem::path& path, std::string_view text) const;
    // Makes `target` a copy of what `source` holds now, replacing it the way
    // a write does: a reader of `target` finds the old or the new file whole.
    // The copy is a second link to the source's file where the file system
    // allows it (so keeping a copy of a file that is then replaced by a write
    // costs no bytes), else a written copy. False, with nothing changed, when
    // `source` does not exist; other failures are IOException.
    bool CopyFile(const std::filesystem::path& source, const std::filesystem::path& target) const;
    // Gives a file a new name that nothing has yet. False, with nothing
    // changed, when `target` exists; a missing `source` is
    // FileNotFoundException, other failures IOException.
    bool MoveToNewName(const std::filesystem::path& source, const std::filesystem::path& target) const;

    void SetReplaceHook(ReplaceHook hook) { replaceHook = std::move(hook); }
    void SetMaxReadSize(std::size_t bytes) { maxReadSize = bytes; }
    std::size_t MaxReadSize() const { return maxReadSize; }

private:
    ReplaceHook replaceHook;
    std::size_t maxReadSize = DefaultMaxReadSize;
};

}  // namespace Platform::Engine
