#include "app/VelkonarDoc.h"

IMPLEMENT_DYNCREATE(CVelkonarDoc, CDocument)

BEGIN_MESSAGE_MAP(CVelkonarDoc, CDocument)
END_MESSAGE_MAP()

CVelkonarDoc::~CVelkonarDoc() = default;

BOOL CVelkonarDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}

// There is no file format: nothing is stored and nothing is loaded, whichever way the
// archive runs.
void CVelkonarDoc::Serialize(CArchive & /*ar*/) { }
