#pragma once
// The document: it holds nothing. Parameters and points live in the store and the points
// grid for one run, so opening reads nothing and saving writes an empty file.

#include "platform/document.h"

class CVelkonarDoc : public CDocument
{
protected:
    CVelkonarDoc() = default;
    DECLARE_DYNCREATE(CVelkonarDoc)

public:
    ~CVelkonarDoc() override;

    BOOL OnNewDocument() override;
    void Serialize(CArchive &ar) override;

    DECLARE_MESSAGE_MAP()
};
