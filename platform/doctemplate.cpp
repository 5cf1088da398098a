/*
 * Creates a template's document and frame from their run-time classes and, for the single-document
 * template, drives New and Open over its one document. OpenDocumentFile reuses the kept document
 * and the main frame when both exist, or else creates what is missing. It then fills the document
 * with OnNewDocument or OnOpenDocument and hands the frame to InitialUpdateFrame. When a later
 * step fails, whatever this call created is destroyed again, while a reused document only gets its
 * modified mark back.
 */
#include "platform/doctemplate.h"

#include "platform/commandids.h"
#include "platform/document.h"
#include "platform/frame.h"
#include "platform/msgbox.h"
#include "platform/stringtable.h"
#include "platform/view.h"
#include "platform/winapp.h"

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass *pDocClass,
    const CRuntimeClass *pFrameClass, const CRuntimeClass *pViewClass)
    : m_nIDResource(nIDResource)
    , m_pDocClass(pDocClass)
    , m_pFrameClass(pFrameClass)
    , m_pViewClass(pViewClass)
{ }

// Skips nIndex newlines to reach the field's start, and the field runs to the next newline.
// Example: for "Title\nDoc\nNew" and docName (1), start becomes 6 and rString is "Doc". For
// regFileTypeName (6), a find fails, so the result is FALSE with rString empty. For a last field
// with no trailing newline, find returns npos and substr takes the rest of the string.
BOOL CDocTemplate::GetDocString(std::string &rString, DocStringIndex nIndex) const
{
    const std::string strings = AfxLoadString(m_nIDResource);
    rString.clear();
    std::string::size_type start = 0;
    for (int i = 0; i < int(nIndex); ++i) {
        start = strings.find('\n', start);
        if (start == std::string::npos)
            return FALSE;
        ++start;
    }
    rString = strings.substr(start, strings.find('\n', start) - start);
    return TRUE;
}

void CDocTemplate::SetDefaultTitle(CDocument *pDocument)
{
    std::string title;
    // A missing document name and an empty one both fall back to the untitled string.
    if (!GetDocString(title, docName) || title.empty())
        title = AfxLoadString(AFX_IDS_UNTITLED);
    pDocument->SetTitle(title.c_str());
}

CDocument *CDocTemplate::CreateNewDocument()
{
    // A null class, or one not derived from CDocument, gives null rather than an object of the
    // wrong type.
    if (!m_pDocClass || !m_pDocClass->IsDerivedFrom(RUNTIME_CLASS(CDocument)))
        return nullptr;
    auto *pDocument = static_cast<CDocument *>(m_pDocClass->CreateObject());
    // The back pointer lets the document reach the template that made it, through GetDocTemplate.
    if (pDocument)
        pDocument->m_pDocTemplate = this;
    return pDocument;
}

CFrameWnd *CDocTemplate::CreateNewFrame(CDocument *pDoc, CFrameWnd *pOther)
{
    if (!m_pFrameClass || !m_pFrameClass->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd)))
        return nullptr;
    // The context hands the document, the view class and this template to LoadFrame.
    CCreateContext context;
    context.m_pCurrentFrame = pOther;
    context.m_pCurrentDoc = pDoc;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pNewDocTemplate = this;
    auto *pFrame = static_cast<CFrameWnd *>(m_pFrameClass->CreateObject());
    if (!pFrame)
        return nullptr;
    // A frame whose window could not be made has gone with its window.
    if (!pFrame->LoadFrame(
            m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) {
        TRACE("Warning: could not create a frame\n");
        return nullptr;
    }
    return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd *pFrame, CDocument *pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass *pDocClass,
    const CRuntimeClass *pFrameClass, const CRuntimeClass *pViewClass)
    : CDocTemplate(nIDResource, pDocClass, pFrameClass, pViewClass)
{ }

CSingleDocTemplate::~CSingleDocTemplate()
{
    delete m_pOnlyDoc;
}

CDocument *CSingleDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName)
{
    // A later call reuses the kept document and takes the main window as its frame, but only when
    // that window is a CFrameWnd. Otherwise pFrame stays null and a new frame is made below.
    CDocument *pDocument = m_pOnlyDoc;
    CFrameWnd *pFrame = nullptr;
    bool bCreated = false;
    if (pDocument) {
        CWnd *mainWnd = AfxGetMainWnd();
        if (mainWnd && mainWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            pFrame = static_cast<CFrameWnd *>(mainWnd);
    } else {
        pDocument = CreateNewDocument();
        bCreated = true;
    }
    // Only a null result from CreateNewDocument gets here, because a reused document is never
    // null.
    if (!pDocument) {
        AfxMessageBox(
            AfxLoadString(AFX_IDP_FAILED_TO_CREATE_DOC).c_str(), MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    // The document is stored before its frame exists. Every failure below resets the stored
    // pointer when the document was created in this call.
    m_pOnlyDoc = pDocument;

    bool bFrameCreated = false;
    if (!pFrame) {
        pFrame = CreateNewFrame(pDocument, nullptr);
        if (!pFrame) {
            AfxMessageBox(
                AfxLoadString(AFX_IDP_FAILED_TO_CREATE_DOC).c_str(), MB_OK | MB_ICONEXCLAMATION);
            // Only a document made in this call is deleted; a reused one stays the template's
            // document.
            if (bCreated) {
                delete pDocument;
                m_pOnlyDoc = nullptr;
            }
            return nullptr;
        }
        bFrameCreated = true;
    }

    // Undoes a first document whose frame exists already: the frame goes, then the document.
    auto dropCreated = [&] {
        if (bFrameCreated)
            pFrame->DestroyWindow();
        if (bCreated) {
            delete pDocument;
            m_pOnlyDoc = nullptr;
        }
    };

    if (!lpszPathName) {
        // The default title is set before OnNewDocument, so a document class's OnNewDocument can
        // still replace it.
        SetDefaultTitle(pDocument);
        if (!pDocument->OnNewDocument()) {
            TRACE("CDocument::OnNewDocument returned FALSE\n");
            dropCreated();
            return nullptr;
        }
    } else {
        // The mark is saved so that a failed open of a reused document can restore it.
        const BOOL bWasModified = pDocument->IsModified();
        pDocument->SetModifiedFlag(FALSE);
        if (!pDocument->OnOpenDocument(lpszPathName)) {
            // The user has been told; the document keeps its title and path.
            if (bCreated)
                dropCreated();
            else
                pDocument->SetModifiedFlag(bWasModified);
            return nullptr;
        }
        pDocument->SetPathName(lpszPathName);
        // This is set after SetPathName, which clears it. Save will then ask for a name instead of
        // writing over the opened file.
        pDocument->m_bPathFromOpen = true;
    }

    CWinApp *app = AfxGetApp();
    // Only a frame made here becomes the main window, and only when there is none yet. Both the
    // application's member and the global main window are set.
    if (bFrameCreated && !AfxGetMainWnd()) {
        if (app)
            app->m_pMainWnd = pFrame;
        AfxSetMainWnd(pFrame);
    }
    InitialUpdateFrame(pFrame, pDocument, TRUE);
    return pDocument;
}
