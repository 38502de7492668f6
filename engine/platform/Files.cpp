#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

// The error number is passed in instead of read from errno here, so callers can save it before
// cleanup calls overwrite it.
void SetError(std::string* error, std::string_view what, const std::string& path, int err) {
    if (!error) return;
    *error = std::string(what) + " '" + path + "': " + std::strerror(err);
}

// Closes a descriptor when it leaves scope.
class Fd {
public:
    // Takes ownership of the descriptor. Copying is deleted because two owners would close the
    // same number twice, perhaps after it had been reused for another file.
    explicit Fd(int fd) : _fd(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    // Closes now; false when close reports a failure (a lost write).
    bool Close() {
        if (_fd < 0) return true;
        int rc = ::close(_fd);
        // Forgotten even when close fails, so the destructor does not try the same number again.
        _fd = -1;
        return rc == 0;
    }

private:
    int _fd;
};

// A short write moves the pointer on and continues; an interrupted one is retried. On failure
// errno is left for the caller to report, and part of the data may already be written.
bool WriteFully(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// "/a/b" gives "/a", "/b" gives "/", and a bare "b" gives ".", so the result can always be opened
// as a folder name.
std::string ParentDir(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A rename changes the folder's entries, which syncing the file alone need not make durable. This
// is best effort: a failure is not reported, as the new content is already in place.
void SyncDir(const std::string& dir) {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid()) ::fsync(fd.Get());
}

}  // namespace

bool Exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> ReadAll(const std::string& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) return std::nullopt;
    struct stat st {};
    // Opening a folder read-only succeeds, so folders have to be turned away here.
    if (::fstat(fd.Get(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
    std::string out;
    // The reported size is just a hint for reserving memory. Files under /sys or /proc can report
    // a size unlike their content, so the loop reads until the end. An empty file gives an empty
    // string, not none.
    if (st.st_size > 0) out.reserve(static_cast<size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes, ReadFailure* failure,
                                    std::string* error) {
    auto fail = [&](ReadFailure kind, std::string why) -> std::optional<std::string> {
        if (failure) *failure = kind;
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (failure) *failure = ReadFailure::None;
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.Valid()) {
        const int err = errno;
        return fail((err == ENOENT || err == ENOTDIR) ? ReadFailure::Missing : ReadFailure::CannotOpen,
                    std::strerror(err));
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) return fail(ReadFailure::ReadError, std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return fail(ReadFailure::NotRegular, "not a regular file");
    if (static_cast<uint64_t>(st.st_size) > maxBytes)
        return fail(ReadFailure::TooLarge,
                    std::to_string(st.st_size) + " bytes, more than " + std::to_string(maxBytes));
    std::string out;
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(ReadFailure::ReadError, std::strerror(errno));
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
        // Grown since the size was taken: still capped.
        if (out.size() > maxBytes)
            return fail(ReadFailure::TooLarge, "more than " + std::to_string(maxBytes) + " bytes");
    }
    return out;
}

bool WriteAtomic(const std::string& path, std::string_view data, std::string* error) {
    if (path.empty()) {
        if (error) *error = "empty path";
        return false;
    }
    // The temporary shares the target's folder because a rename cannot cross file systems.
    const std::string tmp = path + ".tmp";
    Fd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.Valid()) {
        SetError(error, "cannot create", tmp, errno);
        return false;
    }
    auto fail = [&](std::string_view what, int err) {
        SetError(error, what, tmp, err);
        fd.Close();
        ::unlink(tmp.c_str());
        return false;
    };
    if (!WriteFully(fd.Get(), data)) return fail("cannot write", errno);
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // pointing at incomplete content.
    if (::fsync(fd.Get()) != 0) return fail("cannot sync", errno);
    if (!fd.Close()) {
        // Saved first because unlink may change errno.
        int err = errno;
        ::unlink(tmp.c_str());
        SetError(error, "cannot close", tmp, err);
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        SetError(error, "cannot replace", path, err);
        return false;
    }
    SyncDir(ParentDir(path));
    return true;
}

// Unlike WriteAtomic, this writes in place without syncing, so a failure can leave part of the
// data at the end of the file.
bool Append(const std::string& path, std::string_view data, std::string* error) {
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (!fd.Valid()) {
        SetError(error, "cannot open", path, errno);
        return false;
    }
    if (!WriteFully(fd.Get(), data)) {
        SetError(error, "cannot write", path, errno);
        return false;
    }
    if (!fd.Close()) {
        SetError(error, "cannot close", path, errno);
        return false;
    }
    return true;
}

bool Delete(const std::string& path) {
    return !path.empty() && ::remove(path.c_str()) == 0;
}

bool Rename(const std::string& from, const std::string& to) {
    return !from.empty() && !to.empty() && ::rename(from.c_str(), to.c_str()) == 0;
}

bool MakeDirs(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(fs::path(path), ec);
    // The folder itself is checked, because create_directories also returns false when it already
    // existed.
    return IsDirectory(path);
}

std::vector<std::string> List(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(fs::path(dir), ec), end;
    // The error_code forms keep the walk from throwing. Folder order is unspecified, hence the
    // sort that follows.
    for (; !ec && it != end; it.increment(ec)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// An empty part adds no separator. "a/" with "/b" drops one slash and "a" with "b" gains one, both
// giving "a/b". A leading slash in the second part does not discard the first.
std::string Join(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    std::string out(a);
    bool aSlash = out.back() == '/';
    bool bSlash = b.front() == '/';
    if (aSlash && bSlash)
        b.remove_prefix(1);
    else if (!aSlash && !bSlash)
        out.push_back('/');
    out.append(b);
    return out;
}

}  // namespace engine::Files
