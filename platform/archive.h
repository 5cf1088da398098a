#pragma once
// The stream a document is serialized through: a file opened for reading (loading) or for
// writing (storing). The archive offers only its direction and its file; it reads and writes
// nothing itself.

#include "platform/types.h"

class QFile;

class CArchive
{
public:
    enum Mode { load = 1, store = 0 };

    CArchive(QFile *pFile, UINT nMode)
        : m_pFile(pFile)
        , m_nMode(nMode)
    { }
    CArchive(const CArchive &) = delete;
    CArchive &operator=(const CArchive &) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    QFile *GetFile() const { return m_pFile; }

private:
    QFile *m_pFile;
    UINT m_nMode;
};
