/*
 * Keeps the recent-file list as a vector of absolute paths, newest first and capped at m_nSize,
 * and moves it to and from a QSettings profile under keys built from the section and entry format.
 * Add and Remove change only the vector. ReadList replaces the vector from the profile, and
 * WriteList clears the section before writing the current entries numbered from 1.
 */
#include "platform/recentfilelist.h"

#include "platform/filename.h"

#include <QSettings>
#include <QVariant>

#include <algorithm>

namespace {
QString entryKey(const std::string &section, const std::string &format, int number)
{
    QString entry = QString::fromStdString(format);
    // Every "%d" in the format becomes the number: with format "File%d" and number 3 the key is
    // "<section>/File3".
    entry.replace(QLatin1String("%d"), QString::number(number));
    return QString::fromStdString(section) + QLatin1Char('/') + entry;
}

// A path is kept in the profile as text while its bytes are UTF-8, and as its bytes
// otherwise, which text would not carry unchanged.
QVariant PathForProfile(const std::string &path)
{
    const QByteArray bytes = QByteArray::fromStdString(path);
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() == bytes)
        return text;
    return bytes;
}

std::string PathFromProfile(const QVariant &value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return value.toByteArray().toStdString();
    return value.toString().toUtf8().toStdString();
}
} // namespace

CRecentFileList::CRecentFileList(
    UINT nStart, const char *lpszSection, const char *lpszEntryFormat, int nSize)
    : m_nStart(nStart)
    , m_strSection(lpszSection)
    , m_strEntryFormat(lpszEntryFormat)
    , m_nSize(std::max(nSize, 0))
{ }

void CRecentFileList::Add(const std::string &path)
{
    if (m_nSize == 0 || path.empty())
        return;
    const std::string full = AfxAbsolutePath(path);
    m_files.erase(std::remove(m_files.begin(), m_files.end(), full), m_files.end());
    m_files.insert(m_files.begin(), full);
    // With a limit of 4 and four entries already kept, adding a new path pushes the oldest one off
    // the end.
    if (int(m_files.size()) > m_nSize)
        m_files.resize(std::size_t(m_nSize));
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_files.erase(m_files.begin() + nIndex);
}

std::string CRecentFileList::GetDisplayName(int nIndex) const
{
    // A '&' in the path is doubled so that it shows as itself, not as a mnemonic.
    std::string name;
    for (char c : m_files[std::size_t(nIndex)])
        name += c == '&' ? std::string("&&") : std::string(1, c);
    return "&" + std::to_string(nIndex + 1) + " " + name;
}

void CRecentFileList::ReadList(QSettings &settings)
{
    m_files.clear();
    for (int i = 1; i <= m_nSize; ++i) {
        const std::string file
            = PathFromProfile(settings.value(entryKey(m_strSection, m_strEntryFormat, i)));
        // A missing or empty key is skipped, so gaps in the profile's numbering close up in the
        // list.
        if (!file.empty())
            m_files.push_back(file);
    }
}

void CRecentFileList::WriteList(QSettings &settings) const
{
    // The whole section goes first, so entries beyond the current count, left over from a longer
    // list, do not come back on the next ReadList.
    settings.remove(QString::fromStdString(m_strSection));
    for (int i = 0; i < GetCount(); ++i)
        settings.setValue(entryKey(m_strSection, m_strEntryFormat, i + 1),
            PathForProfile(m_files[std::size_t(i)]));
}
