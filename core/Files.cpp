#include "core/Files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/Exceptions.hpp"

namespace Zyvo::Files {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw IOException("The file '" + path.string() + "' " + what + ": " + std::strerror(error));
}

// Closes on every path out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

void Sync(const std::filesystem::path& path, int flags) {
    Descriptor file{::open(path.c_str(), flags | O_CLOEXEC)};
    if (file.fd < 0) Fail("cannot be opened to be synced", path, errno);
    if (::fsync(file.fd) != 0) Fail("cannot be synced", path, errno);
}

void SyncFolderOf(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    Sync(folder, O_RDONLY | O_DIRECTORY);
}

}  // namespace

void WriteReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::filesystem::path temporary = path;
    temporary += ".part" + std::to_string(::getpid());
    {
        Descriptor file{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
        if (file.fd < 0) Fail("cannot be written", path, errno);
        auto failWith = [&](int error) {
            ::unlink(temporary.c_str());
            Fail("cannot be written", path, error);
        };
        for (std::size_t done = 0; done < bytes.size();) {
            ssize_t wrote = ::write(file.fd, bytes.data() + done, bytes.size() - done);
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) failWith(wrote < 0 ? errno : EIO);
            done += static_cast<std::size_t>(wrote);
        }
        if (::fsync(file.fd) != 0) failWith(errno);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        Fail("cannot be replaced", path, error);
    }
    SyncFolderOf(path);
}

void RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    Sync(from, O_RDONLY);
    if (::rename(from.c_str(), to.c_str()) != 0) Fail("cannot be replaced", to, errno);
    SyncFolderOf(to);
}

}  // namespace Zyvo::Files
