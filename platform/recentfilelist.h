#pragma once
// The recent-file list: the last files opened or saved, newest first, kept in the profile
// and shown in the File menu in place of the "Recent File" item.

#include "platform/types.h"

#include <string>
#include <vector>

class QSettings;

class CRecentFileList
{
public:
    // nStart: the command of the first entry; section and entryFormat name the profile's
    // keys ("Recent File List", "File%d" counted from 1); nSize: the most entries kept.
    CRecentFileList(UINT nStart, const char *lpszSection, const char *lpszEntryFormat, int nSize);

    int GetSize() const { return m_nSize; }
    int GetCount() const { return int(m_files.size()); }
    UINT GetFirstCommand() const { return m_nStart; }
    const std::string &operator[](int nIndex) const { return m_files[std::size_t(nIndex)]; }

    // Puts a file at the top (by its absolute path); an entry for it further down goes.
    void Add(const std::string &path);
    void Remove(int nIndex);
    // The menu text of an entry: "&<n> <path>".
    std::string GetDisplayName(int nIndex) const;

    void ReadList(QSettings &settings);
    void WriteList(QSettings &settings) const;

private:
    UINT m_nStart;
    std::string m_strSection;
    std::string m_strEntryFormat;
    int m_nSize;
    std::vector<std::string> m_files;
};
