#include "platform/engine/persistence/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <utility>

#include "platform/runtime/Exceptions.h"

namespace Platform::Engine {

namespace {

using Runtime::FileNotFoundException;
using Runtime::IOException;

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

[[noreturn]] void ThrowIo(const std::string& what, const std::filesystem::path& path, int error) {
    throw IOException(what + " " + Quoted(path) + ": " + std::strerror(error));
}

// Closes on every path out, so no failure leaks a descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (descriptor >= 0) ::close(descriptor);
    }
    int Get() const { return descriptor; }
    // Closes now and reports the error, which for some file systems is the
    // first news of a failed write.
    int Close() {
        const int result = ::close(descriptor);
        descriptor = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int descriptor;
};

// Removes the temporary file unless the write got as far as the rename.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (!path.empty()) ::unlink(path.c_str());
    }
    const std::string& Path() const { return path; }
    void Release() { path.clear(); }

private:
    std::string path;
};

void WriteFully(int descriptor, const std::uint8_t* data, std::size_t size, const std::filesystem::path& target) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowIo("Could not write", target, errno);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Reads until `size` bytes are in or the file ends; the count read.
std::size_t ReadUpTo(int descriptor, std::uint8_t* data, std::size_t size, const std::filesystem::path& path) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t count = ::read(descriptor, data + filled, size - filled);
        if (count < 0) {
            if (errno == EINTR) continue;
            ThrowIo("Could not read", path, errno);
        }
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    return filled;
}

// The temporary files of a write to `target` are named "<target>.XXXXXX.tmp",
// where mkstemps puts six letters or digits for the Xs.
constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::size_t TemporaryRandomLength = 6;

std::string TemporaryPattern(const std::filesystem::path& target) {
    return target.string() + "." + std::string(TemporaryRandomLength, 'X') + std::string(TemporarySuffix);
}

bool IsTemporaryOf(std::string_view name, std::string_view targetName) {
    if (name.size() != targetName.size() + 1 + TemporaryRandomLength + TemporarySuffix.size()) return false;
    if (!name.starts_with(targetName) || name[targetName.size()] != '.' || !name.ends_with(TemporarySuffix)) {
        return false;
    }
    const std::string_view random = name.substr(targetName.size() + 1, TemporaryRandomLength);
    return std::all_of(random.begin(), random.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// A write killed between its temporary file and the rename leaves that file
// behind; the next write of the same target clears them away. Only files
// named exactly as this target's temporaries are touched, so other targets'
// writes and other files in the folder are safe. This assumes one writer per
// target at a time, which the atomic replace needs anyway. Best effort: a
// folder that cannot be listed is the write's own failure to report.
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path();
    const std::string targetName = target.filename().string();
    std::error_code error;
    std::filesystem::directory_iterator entry(folder.empty() ? std::filesystem::path(".") : folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (!IsTemporaryOf(entry->path().filename().string(), targetName)) continue;
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && !entry->is_symlink(ignored)) ::unlink(entry->path().c_str());
    }
}

// Makes the rename itself durable; a folder that cannot be synced (some file
// systems refuse) leaves the write done, only less certain to survive a power
// cut, so it is not an error.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

std::vector<std::uint8_t> FileSystem::ReadAllBytes(const std::filesystem::path& path) const {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) throw FileNotFoundException("Could not find file " + Quoted(path));
        ThrowIo("Could not open", path, error);
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) ThrowIo("Could not read", path, errno);
    if (!S_ISREG(status.st_mode)) throw IOException("Could not read " + Quoted(path) + ": not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > maxReadSize) {
        throw IOException("Could not read " + Quoted(path) + ": the file has " + std::to_string(status.st_size) +
                          " bytes, more than the " + std::to_string(maxReadSize) + " allowed");
    }

    // One read of the size the file has; the end is normally there. A file
    // that shrank ends early. A file whose size is not known in advance
    // (kernel files report 0) or that grew while it was read is read on in
    // pieces, never past the limit.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
    const std::size_t filled = ReadUpTo(file.Get(), bytes.data(), bytes.size(), path);
    if (filled < bytes.size()) {
        bytes.resize(filled);
        return bytes;
    }
    std::uint8_t piece[16384];
    for (;;) {
        const std::size_t count = ReadUpTo(file.Get(), piece, sizeof piece, path);
        if (count == 0) break;
        if (count > maxReadSize - bytes.size()) {
            throw IOException("Could not read " + Quoted(path) + ": the file grew beyond the " +
                              std::to_string(maxReadSize) + " bytes allowed");
        }
        bytes.insert(bytes.end(), piece, piece + count);
    }
    if (bytes.capacity() > bytes.size()) bytes.shrink_to_fit();
    return bytes;
}

std::string FileSystem::ReadAllText(const std::filesystem::path& path) const {
    std::vector<std::uint8_t> bytes = ReadAllBytes(path);
    std::size_t start = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) start = 3;
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end());
}

void FileSystem::WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) const {
    if (path.empty() || !path.has_filename())
        throw IOException("Could not write " + Quoted(path) + ": not a file path");
    const std::filesystem::path folder = path.parent_path();

    RemoveStaleTemporaries(path);
    // Same folder, so the rename never crosses file systems.
    std::string pattern = TemporaryPattern(path);
    const int descriptor = ::mkstemps(pattern.data(), static_cast<int>(TemporarySuffix.size()));
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            throw IOException("Could not write " + Quoted(path) + ": the folder " + Quoted(folder) + " does not exist");
        }
        ThrowIo("Could not write", path, error);
    }
    FileDescriptor file(descriptor);
    TemporaryFile temporary(pattern);

    // A replaced file keeps its permissions; a new one is an ordinary file.
    struct stat existing {};
    const mode_t mode = ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0644;
    ::fchmod(file.Get(), mode);

    WriteFully(file.Get(), bytes.data(), bytes.size(), path);
    if (::fsync(file.Get()) != 0) ThrowIo("Could not write", path, errno);
    if (const int error = file.Close(); error != 0) ThrowIo("Could not write", path, error);

    if (replaceHook) replaceHook(std::filesystem::path(temporary.Path()), path);

    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) ThrowIo("Could not replace", path, errno);
    temporary.Release();
    SyncFolder(folder);
}

bool FileSystem::CopyFile(const std::filesystem::path& source, const std::filesystem::path& target) const {
    if (target.empty() || !target.has_filename())
        throw IOException("Could not write " + Quoted(target) + ": not a file path");
    struct stat status {};
    if (::stat(source.c_str(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return false;
        ThrowIo("Could not read", source, error);
    }
    if (!S_ISREG(status.st_mode)) throw IOException("Could not read " + Quoted(source) + ": not a regular file");

    RemoveStaleTemporaries(target);
    // A name of the target's temporaries, reserved by creating it; the link
    // then takes its place.
    std::string pattern = TemporaryPattern(target);
    const int descriptor = ::mkstemps(pattern.data(), static_cast<int>(TemporarySuffix.size()));
    if (descriptor < 0) ThrowIo("Could not write", target, errno);
    ::close(descriptor);
    TemporaryFile temporary(pattern);
    ::unlink(temporary.Path().c_str());
    if (::link(source.c_str(), temporary.Path().c_str()) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return false;
        // File systems without hard links get a written copy.
        if (error != EPERM && error != EXDEV && error != EMLINK && error != ENOTSUP && error != EOPNOTSUPP) {
            ThrowIo("Could not copy " + Quoted(source) + " to", target, error);
        }
        std::vector<std::uint8_t> bytes;
        try {
            bytes = ReadAllBytes(source);
        } catch (const FileNotFoundException&) {
            return false;
        }
        WriteAllBytes(target, bytes);
        return true;
    }
    if (::rename(temporary.Path().c_str(), target.c_str()) != 0) ThrowIo("Could not replace", target, errno);
    temporary.Release();
    SyncFolder(target.parent_path());
    return true;
}

bool FileSystem::MoveToNewName(const std::filesystem::path& source, const std::filesystem::path& target) const {
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        SyncFolder(target.parent_path());
        return true;
    }
    int error = errno;
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP) {
        // No such rename on this file system: a second link that refuses an
        // existing name, then the old name goes.
        if (::link(source.c_str(), target.c_str()) == 0) {
            ::unlink(source.c_str());
            SyncFolder(target.parent_path());
            return true;
        }
        error = errno;
    }
    if (error == EEXIST) return false;
    if (error == ENOENT || error == ENOTDIR) {
        struct stat status {};
        if (::lstat(source.c_str(), &status) != 0) throw FileNotFoundException("Could not find file " + Quoted(source));
    }
    ThrowIo("Could not move " + Quoted(source) + " to", target, error);
}

void FileSystem::WriteAllText(const std::filesystem::path& path, std::string_view text) const {
    WriteAllBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void FileSystem::AppendAllText(const std::filesystem::path& path, std::string_view text) const {
    if (path.empty() || !path.has_filename())
        throw IOException("Could not append to " + Quoted(path) + ": not a file path");
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644));
    if (file.Get() < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) {
            throw IOException("Could not append to " + Quoted(path) + ": the folder " + Quoted(path.parent_path()) +
                              " does not exist");
        }
        ThrowIo("Could not append to", path, error);
    }
    WriteFully(file.Get(), reinterpret_cast<const std::uint8_t*>(text.data()), text.size(), path);
    if (const int error = file.Close(); error != 0) ThrowIo("Could not append to", path, error);
}

}  // namespace Platform::Engine
