/*
 * Keeps a document's title, absolute path and modified mark, reads and writes its contents through
 * Serialize, and keeps the list of views that show it. SetPathName derives the title from the
 * path, and SetTitle refreshes the frames' captions by way of the views. DoFileSave chooses
 * between saving in place and asking for a name, and DoSave writes through OnSaveDocument before
 * taking the new path. The destructor and RemoveView clear the views' back pointers.
 */
#include "platform/document.h"

#include "platform/archive.h"
#include "platform/commandids.h"
#include "platform/doctemplate.h"
#include "platform/filename.h"
#include "platform/frame.h"
#include "platform/msgbox.h"
#include "platform/regularfile.h"
#include "platform/stringtable.h"
#include "platform/view.h"
#include "platform/winapp.h"

#include <QFile>
#include <algorithm>

IMPLEMENT_DYNAMIC(CDocument, CObject)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
ON_COMMAND(ID_FILE_SAVE, OnFileSave)
END_MESSAGE_MAP()

CDocument::~CDocument()
{
    // The views are not deleted with the document; they only lose their pointer to it.
    for (CView *pView : m_views)
        pView->m_pDocument = nullptr;
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle ? lpszTitle : "";
    UpdateFrameCounts();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    // The path keeps its bytes; only the title that shows is decoded from them.
    m_strPathName = AfxAbsolutePath(lpszPathName ? lpszPathName : "");
    // Every SetPathName, including the one after Save As, marks the path as written by this
    // document. The template sets the flag again after an open.
    m_bPathFromOpen = false;
    SetTitle(AfxFileTitle(m_strPathName).c_str());
    if (bAddToMRU)
        if (CWinApp *app = AfxGetApp())
            app->AddToRecentFileList(m_strPathName.c_str());
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    m_bPathFromOpen = false;
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    QFile file;
    if (!AfxOpenRegularFile(file, lpszPathName ? lpszPathName : "", false)) {
        AfxMessageBox(
            AfxFormatString1(AFX_IDP_FAILED_TO_OPEN_DOC, lpszPathName ? lpszPathName : "").c_str(),
            MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The contents are emptied only after the file has opened, so a failed open leaves the
    // document as it was.
    DeleteContents();
    CArchive archive(&file, CArchive::load);
    Serialize(archive);
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    QFile file;
    if (!AfxOpenRegularFile(file, lpszPathName ? lpszPathName : "", true)) {
        AfxMessageBox(
            AfxFormatString1(AFX_IDP_FAILED_TO_SAVE_DOC, lpszPathName ? lpszPathName : "").c_str(),
            MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    CArchive archive(&file, CArchive::store);
    Serialize(archive);
    file.close();
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::Serialize(CArchive &) { }

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    std::string newName = lpszPathName ? lpszPathName : "";
    if (newName.empty()) {
        // Save As proposes the document's file, or for a new document its title.
        newName = m_strPathName.empty() ? m_strTitle : m_strPathName;
        CWinApp *app = AfxGetApp();
        if (!app || !app->DoPromptFileName(newName, AFX_IDS_SAVEFILE, FALSE))
            return FALSE;
    }
    // A failed save leaves the path and title unchanged, because SetPathName runs only after
    // success.
    if (!OnSaveDocument(newName.c_str()))
        return FALSE;
    if (bReplace)
        SetPathName(newName.c_str());
    return TRUE;
}

BOOL CDocument::DoFileSave()
{
    // A file this document did not write (it was opened) is never written over without
    // asking: Save then asks for a name, as for a new document.
    if (m_strPathName.empty() || m_bPathFromOpen)
        return DoSave(nullptr);
    return DoSave(m_strPathName.c_str());
}

void CDocument::OnFileSave()
{
    DoFileSave();
}

void CDocument::AddView(CView *pView)
{
    // A null view or one already listed is ignored, so each view appears at most once.
    if (!pView || std::find(m_views.begin(), m_views.end(), pView) != m_views.end())
        return;
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView *pView)
{
    // Removes every entry for the view. Its back pointer is cleared only if it still points to
    // this document.
    m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
    if (pView && pView->m_pDocument == this)
        pView->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView *pSender, LPARAM lHint, CObject *pHint)
{
    // The loop runs over a copy, so a view's OnUpdate can add or remove views without invalidating
    // it.
    for (CView *pView : std::vector<CView *>(m_views))
        if (pView != pSender)
            pView->OnUpdate(pSender, lHint, pHint);
}

void CDocument::UpdateFrameCounts()
{
    // Views without a parent frame are skipped. A frame that shows two views of the document is
    // updated once for each view.
    for (CView *pView : m_views)
        if (CFrameWnd *frame = pView->GetParentFrame())
            frame->OnUpdateFrameTitle(TRUE);
}
