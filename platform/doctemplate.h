#pragma once
// The document template joins a document class, a frame class and a view class under one
// resource id; it creates the three through their run-time classes. A single-document
// template keeps one document for the whole run and reuses it for every New and Open.

#include "platform/cmdtarget.h"

#include <string>

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget
{
public:
    // The fields of the template string, '\n'-separated, in this order.
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName
    };

    // Field nIndex of the template string; FALSE (and empty) when the field is missing.
    BOOL GetDocString(std::string &rString, DocStringIndex nIndex) const;
    UINT GetResourceId() const { return m_nIDResource; }

    // Opens a file as the document, or with no name makes a new one. Null on failure
    // (reported to the user).
    virtual CDocument *OpenDocumentFile(LPCTSTR lpszPathName) = 0;
    // The document's default title: the template's document name, else "Untitled".
    virtual void SetDefaultTitle(CDocument *pDocument);

    CDocument *CreateNewDocument();
    CFrameWnd *CreateNewFrame(CDocument *pDoc, CFrameWnd *pOther);
    void InitialUpdateFrame(CFrameWnd *pFrame, CDocument *pDoc, BOOL bMakeVisible = TRUE);

protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass *pDocClass, const CRuntimeClass *pFrameClass,
        const CRuntimeClass *pViewClass);

    UINT m_nIDResource;
    const CRuntimeClass *m_pDocClass;
    const CRuntimeClass *m_pFrameClass;
    const CRuntimeClass *m_pViewClass;
};

class CSingleDocTemplate : public CDocTemplate
{
public:
    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass *pDocClass,
        const CRuntimeClass *pFrameClass, const CRuntimeClass *pViewClass);
    ~CSingleDocTemplate() override;

    CDocument *OpenDocumentFile(LPCTSTR lpszPathName) override;
    CDocument *GetOnlyDocument() const { return m_pOnlyDoc; }

private:
    CDocument *m_pOnlyDoc = nullptr;
};
