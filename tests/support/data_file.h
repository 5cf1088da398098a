#pragma once
// The measured-points file that end-to-end and printing tests open or print.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

// An empty points file in the folder: it holds no points, so the program opens it as a
// document with an empty grid and plots the parameter lines alone. It is named
// vk<pid of this test program>-<what>.dat, so that a print job, whose title is the file's
// name, comes out as a PDF that no other test or run writes.
inline QString DataFile(const QDir &folder, const QString &what)
{
    const QString path = folder.filePath(
        QStringLiteral("vk%1-%2.dat").arg(QCoreApplication::applicationPid()).arg(what));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    return path;
}
