#pragma once

#include <filesystem>
#include <string>

namespace platform {

// Removes what killed safe writes of `target` left behind: the hidden files
// ".<name>.kalventorianum-XXXXXX" beside the file a write of `target` replaces (<name> shortened as
// the write shortens it, so that the name fits the file system) that are regular files which no
// running write holds, whatever their mode and owner (a write killed just before its rename leaves
// its file with the target's attributes). Those the user cannot open stay, and so does another
// hidden file, however its name is made. A temporary file has a single link: a file with more
// under such a name is another name of a file elsewhere and stays. Nothing under such a name but a
// regular file with a single link is opened: a FIFO, a device, a folder or a file with more links
// is only looked at. A leftover goes only while its name still leads to the file found and locked.
// While the folder's lock is held (a write creating its named temporary file holds it shared,
// anyone may hold it), nothing is removed.
void removeStaleTemporaryFiles(const std::filesystem::path& target);

// The same for the file `name` of the open folder `folder`, which a write holds already: the file
// the write replaces, its links followed.
void removeStaleTemporaryFilesIn(int folder, const std::string& name);

} // namespace platform
