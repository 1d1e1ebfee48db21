#pragma once
// Writing text files so that a failure loses nothing, and keeping a file that cannot be read.
//
// A file is replaced by writing a temporary file beside the file the path finally names (a
// symbolic link is written through, so the link stays a link) and renaming it over that file,
// which keeps its permissions. A failure names the target as the caller gave it and says the
// system's reason, "Cannot write <path>: Permission denied"; the reason alone is the outcome's
// description, for callers that compose their own message around the path.
#include <string>
#include <vector>

#include "common/outcome.h"

namespace qw {

// Writes lines with CR LF through a temporary file renamed over the target.
Outcome WriteTextFileReplacing(const std::string& path, const std::vector<std::string>& lines);

// A replacement written now and put in place later, so that several files can be written
// before any of them changes. The temporary file is removed unless committed.
class PendingTextFile {
 public:
  // The temporary file is the target's path with `suffix` appended.
  explicit PendingTextFile(std::string suffix = ".tmp") : suffix_(std::move(suffix)) {}
  ~PendingTextFile();
  PendingTextFile(const PendingTextFile&) = delete;
  PendingTextFile& operator=(const PendingTextFile&) = delete;

  // Writes the lines with CR LF into the temporary file, with the mode of the file it replaces.
  Outcome Write(const std::string& path, const std::vector<std::string>& lines);
  // Renames the written temporary file over the target.
  Outcome Commit();

 private:
  std::string suffix_;
  std::string path_;    // as the caller named it
  std::string target_;  // the file it finally names
  std::string temp_;    // "" when there is none to remove
};

// The file a path finally names, following symbolic links (a dangling link names the file it
// would create); the path itself when it is no link.
std::string FinalTarget(const std::string& path);

// Renames an unreadable file aside (<path>.unreadable, .unreadable.1, ...) so that nothing is
// lost; the new path, or "" when it could not be moved.
std::string KeepUnreadable(const std::string& path);

}  // namespace qw
