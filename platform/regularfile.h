#pragma once
// Opening a document's file without ever waiting for another process. A named pipe blocks
// open() until a writer (or reader) comes, and a device may never answer; documents are
// regular files, so anything else is refused before a byte moves.

#include <string>

class QFile;
class QString;

// Opens path into file: for reading, or for writing with the file created or emptied
// (bWrite). FALSE, with nothing changed on disk, when the path is missing or unreachable or
// names anything but a regular file (pipe, device, socket, folder).
bool AfxOpenRegularFile(QFile &file, const std::string &path, bool bWrite);

// Whether path names a regular file or nothing yet: a file that may be read or written
// without waiting. A path that cannot be looked at (no permission, a plain file where a
// folder should be) counts as missing: opening it fails at once.
bool AfxIsRegularOrMissing(const QString &path);

// Why the file at path cannot be written, in the system's words: its folder cannot be made
// or written in, or the file itself cannot be written.
std::string AfxWhyNotWritable(const QString &path);
