#include "common/text_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace qw {

namespace fs = std::filesystem;

namespace {

Outcome Failed(const char* what, const std::string& path, int error) {
  const std::string cause = std::strerror(error);
  Outcome o = Outcome::Failure(std::string(what) + " " + path + ": " + cause);
  o.description = cause;
  return o;
}

bool WriteAll(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string FinalTarget(const std::string& path) {
  fs::path p(path);
  std::error_code ec;
  // As many links as the system itself follows; a longer chain is left for the write to refuse.
  for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
    const fs::path to = fs::read_symlink(p, ec);
    if (ec) break;
    p = to.is_absolute() ? to : p.parent_path() / to;
  }
  return p.string();
}

PendingTextFile::~PendingTextFile() {
  if (!temp_.empty()) ::unlink(temp_.c_str());
}

Outcome PendingTextFile::Write(const std::string& path, const std::vector<std::string>& lines) {
  if (!temp_.empty()) ::unlink(temp_.c_str());
  path_ = path;
  target_ = FinalTarget(path);
  temp_.clear();
  const std::string temp = target_ + suffix_;
  std::string bytes;
  for (const auto& l : lines) (bytes += l) += "\r\n";

  // The replacement keeps the permissions (and, where the system allows, the owner) of the
  // file it replaces from before its first byte is written; a new file takes the usual mode.
  struct stat old {};
  const bool exists = ::stat(target_.c_str(), &old) == 0;
  // A folder in the target's place could not be replaced: said before anything is written.
  if (exists && S_ISDIR(old.st_mode)) return Failed("Cannot write", path, EISDIR);
  const bool replaces = exists && S_ISREG(old.st_mode);
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return Failed("Cannot write", path, errno);
  temp_ = temp;
  int error = 0;
  if (replaces) {
    // Only root may give a file to another owner; the mode is kept all the same.
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM)
      error = errno;
    if (!error && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
  }
  if (!error && !WriteAll(fd, bytes)) error = errno;
  if (::close(fd) != 0 && !error) error = errno;
  if (error) {
    ::unlink(temp_.c_str());
    temp_.clear();
    return Failed("Cannot write", path, error);
  }
  return Outcome::Ok();
}

Outcome PendingTextFile::Commit() {
  if (temp_.empty()) return Failed("Cannot replace", path_, ENOENT);
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp_.c_str());
    temp_.clear();
    return Failed("Cannot replace", path_, error);
  }
  temp_.clear();
  return Outcome::Ok();
}

Outcome WriteTextFileReplacing(const std::string& path, const std::vector<std::string>& lines) {
  PendingTextFile file;
  if (Outcome w = file.Write(path, lines); !w) return w;
  return file.Commit();
}

std::string KeepUnreadable(const std::string& path) {
  std::error_code ec;
  for (int n = 0; n < 1000; ++n) {
    std::string target = path + ".unreadable" + (n ? "." + std::to_string(n) : std::string());
    if (fs::exists(target, ec)) continue;
    fs::rename(path, target, ec);
    return ec ? std::string() : target;
  }
  return std::string();
}

}  // namespace qw
