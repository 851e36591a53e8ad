// TFileReplacement on POSIX systems: a new file opened exclusively beside the
// target, written, fsync'ed, renamed over the target, then the folder synced.
#include "storage/FileReplacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>

namespace quintrel {
namespace {

// A symbolic link stays a link: the file it names is the one replaced.
std::string ReplacedPath(const std::string& target) {
  struct stat info {};
  char resolved[PATH_MAX];
  if (lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode) && realpath(target.c_str(), resolved) != nullptr)
    return resolved;
  return target;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Hidden, beside the target, and different for every try in every process.
std::string NewFileName(const std::string& target, int attempt) {
  static std::atomic<unsigned> counter{0};
  const std::size_t slash = target.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  const auto stamp = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  return folder + "." + name + "." + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" +
         std::to_string((stamp + static_cast<unsigned>(attempt)) % 1000000) + ".part";
}

}  // namespace

TFileReplacement::TFileReplacement(const std::string& target) : target_(ReplacedPath(target)) {
  // A path ending in a separator names a folder, never a file.
  if (target_.empty() || target_.back() == '/') {
    failed_ = true;
    return;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = NewFileName(target_, attempt);
    // 0666 less the umask, as a file created in place would get.
    const int file = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file >= 0) {
      file_ = file;
      temporary_ = candidate;
      return;
    }
    if (errno != EEXIST) break;
  }
  failed_ = true;
}

TFileReplacement::~TFileReplacement() { Discard(); }

bool TFileReplacement::Write(const std::uint8_t* bytes, std::size_t length) {
  if (file_ < 0) failed_ = true;
  while (!failed_ && length > 0) {
    const ssize_t written = write(file_, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      failed_ = true;
      break;
    }
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
  return !failed_;
}

bool TFileReplacement::Commit() {
  if (failed_ || file_ < 0) {
    Discard();
    return false;
  }
  struct stat old {};
  if (stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    // The replaced file keeps its permissions and, where allowed, its owner.
    fchmod(file_, old.st_mode & 07777);
    if (old.st_uid != geteuid() || old.st_gid != getegid()) (void)!fchown(file_, old.st_uid, old.st_gid);
  }
  // On the disk before it takes the old file's place: a crash after the
  // rename must not leave an empty or partial file under the target's name.
  const bool flushed = fsync(file_) == 0;
  const bool closed = close(file_) == 0;
  file_ = -1;
  if (!flushed || !closed || rename(temporary_.c_str(), target_.c_str()) != 0) {
    Discard();
    return false;
  }
  temporary_.clear();
  // The rename itself lasts once the folder is on the disk; the content is
  // in place already, so a failure here changes nothing for the caller.
  const int folder = open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return true;
}

void TFileReplacement::Discard() {
  if (file_ >= 0) close(file_);
  file_ = -1;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
  failed_ = true;
}

}  // namespace quintrel
