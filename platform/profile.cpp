// The application's profile: QSettings below organisation m_pszRegistryKey and application
// m_pszProfileName, with the recent-file list and the print-preview page count.
#include "platform/commandids.h"
#include "platform/recentfilelist.h"
#include "platform/regularfile.h"
#include "platform/winapp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>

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

QString CWinApp::ProfilePath() const
{
    const char *application = m_pszProfileName ? m_pszProfileName : m_pszAppName;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QLatin1Char('/') + QString::fromUtf8(m_pszRegistryKey ? m_pszRegistryKey : "")
        + QLatin1Char('/') + QString::fromUtf8(application ? application : "")
        + QStringLiteral(".conf");
}

// The file is looked at before QSettings opens it: opening a named pipe would wait for a
// writer for ever, and a folder or device is no settings file.
std::unique_ptr<QSettings> CWinApp::OpenProfile() const
{
    const QString path = ProfilePath();
    if (!AfxIsRegularOrMissing(path)) {
        if (!m_bProfileRefusalSaid)
            std::fprintf(stderr,
                "%s: the settings file %s is not a regular file; it is left alone\n",
                m_pszAppName ? m_pszAppName : "", QFile::encodeName(path).constData());
        m_bProfileRefusalSaid = true;
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

// Writes what was set into the profile's file; a file that cannot be written is said on
// standard error, with the reason, and the run goes on.
bool CWinApp::SyncProfile(QSettings &settings) const
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    std::fprintf(stderr, "%s: the settings could not be saved to %s: %s\n",
        m_pszAppName ? m_pszAppName : "", QFile::encodeName(settings.fileName()).constData(),
        AfxWhyNotWritable(settings.fileName()).c_str());
    return false;
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    const auto settings = OpenProfile();
    if (!settings)
        return UINT(nDefault);
    bool ok = false;
    const int value = settings->value(key(lpszSection, lpszEntry), nDefault).toInt(&ok);
    return UINT(ok ? value : nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    auto settings = OpenProfile();
    if (!settings)
        return FALSE;
    settings->setValue(key(lpszSection, lpszEntry), nValue);
    return SyncProfile(*settings) ? TRUE : FALSE;
}

std::string CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    const auto settings = OpenProfile();
    const QVariant value = settings ? settings->value(key(lpszSection, lpszEntry)) : QVariant();
    return value.isValid() ? value.toString().toStdString()
                           : std::string(lpszDefault ? lpszDefault : "");
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    auto settings = OpenProfile();
    if (!settings)
        return FALSE;
    if (lpszEntry == nullptr)
        settings->remove(QString::fromUtf8(lpszSection));
    else if (lpszValue == nullptr)
        settings->remove(key(lpszSection, lpszEntry));
    else
        settings->setValue(key(lpszSection, lpszEntry), QString::fromUtf8(lpszValue));
    return SyncProfile(*settings) ? TRUE : FALSE;
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    // A profile that start-up reads is one the run writes back at its end, unless this
    // run's shell command removes it again.
    m_bProfileRemoved = false;
    if (nMaxMRU != 0) {
        m_pRecentFileList = std::make_unique<CRecentFileList>(ID_FILE_MRU_FILE1, recentFileSection,
            recentFileEntry, int(std::min(nMaxMRU, maxRecentFiles)));
        if (const auto settings = OpenProfile())
            m_pRecentFileList->ReadList(*settings);
    }
    m_nNumPreviewPages = GetProfileInt(settingsSection, previewPagesEntry, 0);
}

void CWinApp::SaveStdProfileSettings()
{
    auto settings = OpenProfile();
    if (!settings)
        return;
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList(*settings);
    if (m_nNumPreviewPages != 0)
        settings->setValue(key(settingsSection, previewPagesEntry), int(m_nNumPreviewPages));
    SyncProfile(*settings);
}

BOOL CWinApp::UnregisterProfile()
{
    const QString path = ProfilePath();
    if (QFile::exists(path) && !QFile::remove(path))
        return FALSE;
    // The organisation's folder goes too when nothing else is kept in it.
    QDir().rmdir(QFileInfo(path).absolutePath());
    return !QFile::exists(path);
}
