#include "WholeFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lunova::store {

namespace {

// The file a link names, or the path itself when it is no link or its file
// does not exist yet.
std::string Followed(const std::string& path) {
    struct stat entry {};
    if (::lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return path;
    char real[PATH_MAX];
    return ::realpath(path.c_str(), real) ? std::string(real) : path;
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A name no file in the folder has yet, hidden and led by the file's own
// (shortened, so that it still fits a name's length).
std::string TemporaryBeside(const std::string& path, std::mt19937& random) {
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = path.substr(folder.size()).substr(0, 200);
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string suffix(8, ' ');
    for (char& letter : suffix) letter = kLetters[random() % (sizeof kLetters - 1)];
    return folder + "." + name + "." + suffix;
}

}  // namespace

WholeFile::WholeFile(std::string path) : target_(Followed(path)) {
    struct stat older {};
    const bool exists = ::stat(target_.c_str(), &older) == 0;
    if (!exists && errno != ENOENT) {
        Fail();
        return;
    }
    if (exists && S_ISDIR(older.st_mode)) {
        errno = EISDIR;
        Fail();
        return;
    }
    if (exists && !S_ISREG(older.st_mode)) {
        fd_ = UniqueFd(::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
        if (!fd_.valid()) Fail();
        return;
    }
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < 100 && !fd_.valid(); ++attempt) {
        temporary_ = TemporaryBeside(target_, random);
        // 0666 lets the umask take away what the user wants taken, as for any new file.
        fd_ = UniqueFd(::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666));
        if (!fd_.valid() && errno != EEXIST) break;
    }
    if (!fd_.valid()) {
        temporary_.clear();
        Fail();
        return;
    }
    if (exists) {
        // Another user's file (root saving it) stays theirs; where that is not allowed it becomes the writer's.
        if (older.st_uid != ::geteuid() || older.st_gid != ::getegid()) {
            const int owned = ::fchown(fd_.get(), older.st_uid, older.st_gid);
            static_cast<void>(owned);
        }
        if (::fchmod(fd_.get(), older.st_mode & 07777) != 0) Fail();
    }
}

WholeFile::~WholeFile() { Discard(); }

bool WriteEvery(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WholeFile::Write(std::string_view bytes) { return error_ == 0 && (WriteEvery(fd_.get(), bytes) || Fail()); }

bool WholeFile::Finish() {
    if (error_ == 0 && !finished_) {
        finished_ = true;
        // Some file systems report a failed write only when the file is synced or closed.
        if (!temporary_.empty() && ::fsync(fd_.get()) != 0) Fail();
        if (!fd_.Close()) Fail();
        if (error_ == 0 && !temporary_.empty()) {
            if (::rename(temporary_.c_str(), target_.c_str()) == 0) {
                temporary_.clear();
                // The new name is on disk once its folder is; a folder that cannot be synced still has it.
                const UniqueFd folder(::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
                if (folder.valid()) ::fsync(folder.get());
            } else {
                Fail();
            }
        }
    }
    if (error_ != 0) Discard();
    return error_ == 0;
}

std::string WholeFile::Reason() const { return std::strerror(error_); }

void WholeFile::Discard() {
    fd_.Reset();
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool WholeFile::Fail() {
    if (error_ == 0) error_ = errno != 0 ? errno : EIO;
    return false;
}

}  // namespace lunova::store
