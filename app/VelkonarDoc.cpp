#include "app/VelkonarDoc.h"

#include "platform/archive.h"

IMPLEMENT_DYNCREATE(CVelkonarDoc, CDocument)

BEGIN_MESSAGE_MAP(CVelkonarDoc, CDocument)
END_MESSAGE_MAP()

CVelkonarDoc::~CVelkonarDoc() = default;

BOOL CVelkonarDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}

// There is no file format: the document asks which way the archive runs, and either way
// nothing is stored and nothing is loaded.
void CVelkonarDoc::Serialize(CArchive &ar)
{
    (void)ar.IsStoring();
}
