#pragma once
// The document: title, path and modified mark, the views that show it, and the file
// commands. Opening reads the file through Serialize; saving writes it through Serialize.
// Save never writes over a file that was opened rather than saved: it asks for a name.

#include "platform/cmdtarget.h"

#include <string>
#include <vector>

class CArchive;
class CDocTemplate;
class CView;

class CDocument : public CCmdTarget
{
    DECLARE_DYNAMIC(CDocument)
public:
    ~CDocument() override;

    const std::string &GetTitle() const { return m_strTitle; }
    // Also updates the caption of every frame that shows the document.
    virtual void SetTitle(LPCTSTR lpszTitle);
    const std::string &GetPathName() const { return m_strPathName; }
    // Takes the file's absolute path and its name as the title; bAddToMRU puts the file
    // on the recent-file list.
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
    CDocTemplate *GetDocTemplate() const { return m_pDocTemplate; }

    // New: empties the document (DeleteContents), forgets the path, clears the mark.
    virtual BOOL OnNewDocument();
    // Opens the file for reading and loads it through Serialize; reports a failure.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Creates the file and stores the document through Serialize; reports a failure.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    virtual void DeleteContents() { }
    virtual void Serialize(CArchive &ar);

    // Saves under lpszPathName, or asks for a name (Save As) when it is null; bReplace makes
    // the saved file the document's path.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    // Save: the document's own saved file without a dialog; else asks for a name.
    BOOL DoFileSave();

    void AddView(CView *pView);
    void RemoveView(CView *pView);
    const std::vector<CView *> &GetViews() const { return m_views; }
    // Tells every view but the sender that the document changed.
    void UpdateAllViews(CView *pSender, LPARAM lHint = 0, CObject *pHint = nullptr);
    // Sets the caption of every frame that shows the document.
    void UpdateFrameCounts();

    void OnFileSave();

protected:
    CDocument() = default;

    DECLARE_MESSAGE_MAP()

private:
    friend class CDocTemplate;
    friend class CSingleDocTemplate;

    std::string m_strTitle;
    std::string m_strPathName;
    BOOL m_bModified = FALSE;
    // The path names a file that was opened, not one this document wrote: Save must not
    // write the (empty) document over it.
    bool m_bPathFromOpen = false;
    CDocTemplate *m_pDocTemplate = nullptr;
    std::vector<CView *> m_views;
};
