#include "platform/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool AfxOpenRegularFile(QFile &file, const std::string &path, bool bWrite)
{
    // O_NONBLOCK: opening a pipe returns at once (or fails when nobody reads it) instead of
    // waiting. Emptying a file for writing waits until it is known to be a regular one.
    const int access = bWrite ? O_WRONLY | O_CREAT : O_RDONLY;
    // The path is the bytes the user gave, as they stand.
    const int fd = ::open(path.c_str(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    struct stat info;
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const int flags = regular ? ::fcntl(fd, F_GETFL) : -1;
    if (!regular || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0
        || (bWrite && ::ftruncate(fd, 0) != 0)) {
        ::close(fd);
        return false;
    }
    const QIODevice::OpenMode mode = bWrite ? QIODevice::WriteOnly : QIODevice::ReadOnly;
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool AfxIsRegularOrMissing(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return true;
    return S_ISREG(info.st_mode);
}

std::string AfxWhyNotWritable(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // Each folder on the way, from the top: the first that is missing and cannot be made, or
    // that is no folder, is the reason.
    for (int end = 1; end <= folder.size(); ++end) {
        if (end < folder.size() && folder.at(end) != '/')
            continue;
        const QByteArray part = folder.left(end);
        struct stat info;
        if (::stat(part.constData(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                return std::strerror(ENOTDIR);
            continue;
        }
        if (errno != ENOENT || ::mkdir(part.constData(), 0777) != 0)
            return std::strerror(errno);
    }
    if (::access(folder.constData(), W_OK) != 0)
        return std::strerror(errno);
    const QByteArray file = QFile::encodeName(path);
    if (::access(file.constData(), F_OK) == 0 && ::access(file.constData(), W_OK) != 0)
        return std::strerror(errno);
    return "the file could not be written";
}
