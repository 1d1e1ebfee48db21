#pragma once
// Writing text files so that a failure loses nothing, and keeping a file that cannot be read.
#include <string>
#include <vector>

#include "common/outcome.h"

namespace qw {

// Writes lines with CR LF through a temporary file renamed over the target.
Outcome WriteTextFileReplacing(const std::string& path, const std::vector<std::string>& lines);

// Renames an unreadable file aside (<path>.unreadable, .unreadable.1, ...) so that nothing is
// lost; the new path, or "" when it could not be moved.
std::string KeepUnreadable(const std::string& path);

}  // namespace qw
