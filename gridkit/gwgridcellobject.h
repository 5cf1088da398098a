#pragma once
// The plain cell class: a cell that holds what is typed or pasted into it as text. Cell
// classes are named by their class names; the grid keeps one object of each registered class
// and hands it to the hooks as the cell object.

#include "gridkit/gwdatasource.h"
#include "platform/object.h"

class CGWGridCellObject : public CObject
{
    DECLARE_DYNCREATE(CGWGridCellObject)

public:
    // The value a typed or pasted text becomes in a cell of this class.
    virtual CGWCellValue ValueFromInput(const QString &text) const;
    // How the cell's text is aligned (Qt::Alignment flags).
    virtual int TextAlignment(const CGWCellValue &value) const;
};
