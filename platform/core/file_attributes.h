#pragma once

#include <sys/stat.h>

// What a file a safe write replaces keeps of itself, and whether the user may replace it.
namespace platform {

// Whether a file looked at without following a link (`lstat`) is the user's own under its name: a
// regular file of the effective user with no other name (no hard link of a file elsewhere).
bool isUsersOwnFile(const struct stat& st);

// Whether nothing stands under the name `name` of the open folder `folder`, or the user's own file
// (a link is not followed).
bool nameIsFreeOrUsersOwnFile(int folder, const char* name);

// 0 when the user may replace the file `name` of the open folder `folder` (or it does not exist
// yet), otherwise the reason why not. The system's check for the effective user decides; since it
// lets root write anything, a file whose mode grants writing to nobody is refused to everybody.
int refusalToReplace(int folder, const char* name);

// Gives the complete temporary file `fd` what the file `name` of the open folder `folder`, which it
// replaces, has: its group and, where the
// process may (root), its owner, and its permission bits. Where the group cannot be kept, the group
// and the others get only what both had, so that nobody gains a right. What cannot be given leaves
// the file as it is, owner-only; the write goes on. A new file stays the user's, owner-only.
void keepAttributes(int fd, int folder, const char* name);

} // namespace platform
