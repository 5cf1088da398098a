// The application's profile: QSettings below organisation m_pszRegistryKey and application
// m_pszProfileName, with the recent-file list and the print-preview page count.
#include "platform/commandids.h"
#include "platform/recentfilelist.h"
#include "platform/winapp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

namespace {
const char *const recentFileSection = "Recent File List";
const char *const recentFileEntry = "File%d";
const char *const settingsSection = "Settings";
const char *const previewPagesEntry = "PreviewPages";
// Commands ID_FILE_MRU_FILE1 and on: room for this many entries.
constexpr UINT maxRecentFiles = 16;

QString key(LPCTSTR section, LPCTSTR entry)
{
    return QString::fromUtf8(section) + QLatin1Char('/') + QString::fromUtf8(entry);
}
} // namespace

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey ? lpszRegistryKey : "";
    m_pszRegistryKey = m_strRegistryKey.c_str();
    if (m_strAppName.empty())
        InitAppName();
    m_pszProfileName = m_pszAppName;
}

std::unique_ptr<QSettings> CWinApp::OpenProfile() const
{
    const char *application = m_pszProfileName ? m_pszProfileName : m_pszAppName;
    return std::make_unique<QSettings>(QString::fromUtf8(m_pszRegistryKey ? m_pszRegistryKey : ""),
        QString::fromUtf8(application ? application : ""));
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    bool ok = false;
    const int value = OpenProfile()->value(key(lpszSection, lpszEntry), nDefault).toInt(&ok);
    return UINT(ok ? value : nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    auto settings = OpenProfile();
    settings->setValue(key(lpszSection, lpszEntry), nValue);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

std::string CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    const QVariant value = OpenProfile()->value(key(lpszSection, lpszEntry));
    return value.isValid() ? value.toString().toStdString()
                           : std::string(lpszDefault ? lpszDefault : "");
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    auto settings = OpenProfile();
    if (lpszEntry == nullptr)
        settings->remove(QString::fromUtf8(lpszSection));
    else if (lpszValue == nullptr)
        settings->remove(key(lpszSection, lpszEntry));
    else
        settings->setValue(key(lpszSection, lpszEntry), QString::fromUtf8(lpszValue));
    settings->sync();
    return settings->status() == QSettings::NoError;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    // A profile that start-up reads is one the run writes back at its end, unless this
    // run's shell command removes it again.
    m_bProfileRemoved = false;
    if (nMaxMRU != 0) {
        m_pRecentFileList = std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, recentFileSection,
            recentFileEntry, int(std::min(nMaxMRU, maxRecentFiles)));
        m_pRecentFileList->ReadList(*OpenProfile());
    }
    m_nNumPreviewPages = GetProfileInt(settingsSection, previewPagesEntry, 0);
}

void CWinApp::SaveStdProfileSettings()
{
    auto settings = OpenProfile();
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList(*settings);
    if (m_nNumPreviewPages != 0)
        settings->setValue(key(settingsSection, previewPagesEntry), int(m_nNumPreviewPages));
    settings->sync();
}

BOOL CWinApp::UnregisterProfile()
{
    const QString path = OpenProfile()->fileName();
    if (QFile::exists(path) && !QFile::remove(path))
        return FALSE;
    // The organisation's folder goes too when nothing else is kept in it.
    QDir().rmdir(QFileInfo(path).absolutePath());
    return !QFile::exists(path);
}
