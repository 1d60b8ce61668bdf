// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "base/error.h"

namespace store {

namespace {

[[noreturn]] void CannotOpen(const std::string& path) {
    throw ostrelix::Error(ostrelix::ErrorKind::CannotOpen, "Cannot open file " + path);
}

[[noreturn]] void CannotCreate(const std::string& path) {
    throw ostrelix::Error(ostrelix::ErrorKind::CannotCreate, "Cannot create file " + path);
}

[[noreturn]] void StreamWriteError() {
    throw ostrelix::Error(ostrelix::ErrorKind::StreamWrite, "Stream write error");
}

// A file descriptor, closed when it goes.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    void Reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int Release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

// Opens without waiting: a FIFO without a writer or a device that is not ready does
// not hold the caller up, and the descriptor never becomes a controlling terminal.
int OpenWithoutWaiting(const std::string& path, int flags) {
    int fd;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Whether `path` names the file open at `fd` (and not a file put in its place since).
bool NamesOpenFile(const std::string& path, int fd) {
    struct stat named {};
    struct stat open {};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

constexpr std::string_view kTemporaryTag = ".save-";
constexpr std::size_t kRandomLength = 6;

bool IsAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "<file>.save-<pid>-<6 letters or digits>": the naming of this program's temporaries.
bool IsTemporaryOf(std::string_view name, std::string_view file) {
    if (!name.starts_with(file) || !name.substr(file.size()).starts_with(kTemporaryTag)) {
        return false;
    }
    std::string_view rest = name.substr(file.size() + kTemporaryTag.size());
    std::size_t digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
    if (digits == 0 || digits >= rest.size() || rest[digits] != '-') return false;
    rest = rest.substr(digits + 1);
    return rest.size() == kRandomLength && std::all_of(rest.begin(), rest.end(), IsAlphanumeric);
}

std::string RandomLetters() {
    static constexpr char kLetters[] =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    unsigned char noise[kRandomLength];
    if (::getrandom(noise, sizeof noise, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof noise)) {
        // No entropy yet: the clock and a counter still make a name unlikely to be taken,
        // and a taken name only means another try.
        static unsigned counter = 0;
        unsigned long long mix = static_cast<unsigned long long>(
                                     std::chrono::steady_clock::now().time_since_epoch().count()) ^
                                 (static_cast<unsigned long long>(++counter) << 40);
        for (unsigned char& c : noise) {
            c = static_cast<unsigned char>(mix);
            mix = mix * 6364136223846793005ull + 1442695040888963407ull;
        }
    }
    std::string letters;
    for (const unsigned char c : noise) letters += kLetters[c % (sizeof kLetters - 1)];
    return letters;
}

// Removes the temporaries of `file` in `folder` that no running save holds: their lock
// can be taken. Anything this process may not open, lock or remove is left alone.
void RemoveStaleTemporaries(const std::string& folder, const std::string& file) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (!IsTemporaryOf(entry->d_name, file)) continue;
        const std::string path = folder + "/" + entry->d_name;
        const Fd fd(OpenWithoutWaiting(path, O_RDONLY | O_NOFOLLOW));
        struct stat info {};
        if (!fd.Valid() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) continue;
        if (NamesOpenFile(path, fd.Get())) ::unlink(path.c_str());
    }
}

// The temporary of a save: removed when the save does not get to rename it.
struct Temporary {
    std::string path;
    Fd fd;
    bool renamed = false;
    ~Temporary() {
        if (fd.Valid() && !renamed && NamesOpenFile(path, fd.Get())) ::unlink(path.c_str());
    }
};

// Creates and locks a fresh temporary beside `target`. A stale-temporary removal by
// another save can take the lock and remove the name in the instant between creating
// and locking; then the name no longer leads to the file, and another name is tried.
void CreateTemporary(const std::string& target, const std::string& shownPath, Temporary& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp.path = target + std::string(kTemporaryTag) + std::to_string(::getpid()) + "-" +
                    RandomLetters();
        const int fd = ::open(temp.path.c_str(),
                              O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0666);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR) continue;
            CannotCreate(shownPath);
        }
        Fd candidate(fd);
        // Where the file system has no locks, no other save can remove it either.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) continue;
        if (!NamesOpenFile(temp.path, fd)) continue;
        temp.fd.Reset(candidate.Release());
        return;
    }
    CannotCreate(shownPath);
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size(), std::size_t{1} << 30);
        const ssize_t written = ::write(fd, bytes.data(), chunk);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) StreamWriteError();
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

int SyncWithRetry(int fd) {
    int result;
    do {
        result = ::fsync(fd);
    } while (result != 0 && errno == EINTR);
    return result;
}

// The path a chain of links leads to, whether or not a file is there; a relative link
// is read from the folder of the link. Too long a chain (or a loop) cannot be saved
// through.
std::string FollowLinks(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        std::string link(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t length = ::readlink(current.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size()) CannotCreate(path);
        link.resize(static_cast<std::size_t>(length));
        const std::size_t slash = current.rfind('/');
        current = link[0] == '/' || slash == std::string::npos
                      ? link
                      : current.substr(0, slash + 1) + link;
    }
    CannotCreate(path);
}

}  // namespace

std::string ReadRegularFile(const std::string& path, bool untilNul) {
    const Fd fd(OpenWithoutWaiting(path, O_RDONLY));
    if (!fd.Valid()) CannotOpen(path);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) CannotOpen(path);

    // Read in chunks to the end, whatever size the file claimed when opened.
    constexpr std::size_t kChunk = 64 * 1024;
    constexpr std::size_t kMostReservedAhead = std::size_t{256} << 20;
    std::string bytes;
    bytes.reserve(
        std::min(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)), kMostReservedAhead) +
        kChunk);
    std::size_t used = 0;
    for (;;) {
        if (bytes.size() < used + kChunk) bytes.resize(used + kChunk);
        const ssize_t got = ::read(fd.Get(), bytes.data() + used, kChunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            CannotOpen(path);
        }
        if (got == 0) break;
        if (untilNul) {
            if (const void* nul =
                    std::memchr(bytes.data() + used, '\0', static_cast<std::size_t>(got))) {
                used = static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data());
                break;
            }
        }
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return bytes;
}

void ReplaceRegularFile(const std::string& path, std::string_view bytes) {
    // The file to replace: a link is followed to the file it leads to, also where that
    // file is not made yet (the save then makes it).
    const std::string target = FollowLinks(path);
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode)) CannotCreate(path);
        // Renaming over the file needs no right to write to it; refuse what writing it
        // in place would refuse (read-only, no rights, read-only volume).
        const Fd probe(OpenWithoutWaiting(target, O_WRONLY | O_APPEND));
        if (!probe.Valid()) CannotCreate(path);
    }
    const std::size_t slash = target.rfind('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);

    RemoveStaleTemporaries(folder, name);
    Temporary temp;
    CreateTemporary(target, path, temp);
    WriteAll(temp.fd.Get(), bytes);
    if (exists) {
        // The group and the permission bits of the file replaced, and its owner where
        // this process may set it: in a folder shared through a group the next user of
        // the group can still write the file. Changing the owner clears the set-id
        // bits, so the bits come last.
        if (::fchown(temp.fd.Get(), old.st_uid, old.st_gid) != 0) {
            (void)::fchown(temp.fd.Get(), static_cast<uid_t>(-1), old.st_gid);
        }
        (void)::fchmod(temp.fd.Get(), old.st_mode & 0777);
    }
    if (SyncWithRetry(temp.fd.Get()) != 0) StreamWriteError();
    if (::rename(temp.path.c_str(), target.c_str()) != 0) CannotCreate(path);
    temp.renamed = true;
    // The rename itself lasts only once the folder is synced too.
    const Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Valid() && SyncWithRetry(dir.Get()) != 0 && errno != EINVAL) StreamWriteError();
}

}  // namespace store
