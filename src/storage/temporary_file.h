#pragma once

#include <filesystem>
#include <string>

namespace tessarine::storage {

// A file is replaced by writing a temporary beside it, named "<file>.new-<pid>-<n>" after the
// writing process and a counter of that process, and renaming the temporary over it.

// Creates a new temporary for the target with that mode (less the umask), never reusing or
// following anything already there. Its descriptor, open for writing, and its name in `name`;
// -1 when none could be made.
int createTemporary(const std::filesystem::path& target, unsigned mode, std::string& name);

// Removes the temporaries of the target that a writer left behind when it was killed between the
// write and the rename: regular files of this user named as ours, whose process no longer runs.
// Those of a running process, this one included, may be in the middle of a write and stay, as
// does anything else there; a link is never followed. Looks at a bounded number of entries.
void removeStaleTemporaries(const std::filesystem::path& target);

}  // namespace tessarine::storage
