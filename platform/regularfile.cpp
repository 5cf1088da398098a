#include "platform/regularfile.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool AfxOpenRegularFile(QFile &file, const std::string &path, bool bWrite)
{
    const QByteArray native = QFile::encodeName(QString::fromStdString(path));
    // O_NONBLOCK: opening a pipe returns at once (or fails when nobody reads it) instead of
    // waiting. Emptying a file for writing waits until it is known to be a regular one.
    const int access = bWrite ? O_WRONLY | O_CREAT : O_RDONLY;
    const int fd = ::open(native.constData(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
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
