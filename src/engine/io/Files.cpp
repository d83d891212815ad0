/*
 * Reads and replaces files as a whole. WriteAtomic fills a temporary file through WriteFully,
 * forces it to disk, renames it over the target and then calls SyncFolder; that order is what
 * keeps a half-written file from appearing under the final name. Failures on the write path go
 * through one lambda that logs and reports them, while ReadAll just returns nullopt.
 */
#include "engine/io/Files.h"

#include "engine/core/EngineLog.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// write may accept only part of the bytes, so the loop drops what was taken and goes on; a call
// interrupted by a signal is repeated.
bool WriteFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable. Errors are ignored, since the new file is already in place by
// then.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    static std::atomic<unsigned> counter{0};
    const auto fail = [&](const std::string& why) {
        const std::string message = "Cannot write " + path.string() + ": " + why;
        LogError(message);
        if (error) *error = message;
        return false;
    };
    if (path.empty() || !path.has_filename()) return fail("no file name");
    const std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) return fail(ec.message());

    std::filesystem::path temp = path;
    // Process id plus counter keeps concurrent writers, in this process or another, on separate
    // temporaries; O_EXCL refuses a name that already exists.
    temp += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fail(std::strerror(errno));
    bool ok = WriteFully(fd, bytes) && ::fsync(fd) == 0;
    // Taken before close and unlink, either of which may change errno.
    const int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        return fail(std::strerror(savedErrno ? savedErrno : EIO));
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temp.c_str());
        return fail(std::strerror(renameErrno));
    }
    SyncFolder(folder);
    return true;
}

std::optional<std::string> Files::ReadAll(const std::filesystem::path& path) {
    std::error_code ec;
    // Opening a directory for reading can succeed on Linux, so it is ruled out first.
    if (std::filesystem::is_directory(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    // An empty file leaves rdbuf extraction with failbit set; that is still a read.
    return std::move(out).str();
}

}  // namespace engine
