#pragma once
// Opening a document's file without ever waiting for another process. A named pipe blocks
// open() until a writer (or reader) comes, and a device may never answer; documents are
// regular files, so anything else is refused before a byte moves.

#include <string>

class QFile;

// Opens path into file: for reading, or for writing with the file created or emptied
// (bWrite). FALSE, with nothing changed on disk, when the path is missing or unreachable or
// names anything but a regular file (pipe, device, socket, folder).
bool AfxOpenRegularFile(QFile &file, const std::string &path, bool bWrite);
