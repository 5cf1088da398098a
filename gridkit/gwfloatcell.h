#pragma once
// The floating-point cell class: a typed or pasted number is stored as a number, so that the
// cell shows it in its number format; any other text is kept as text (nothing typed is lost).

#include "gridkit/gwgridcellobject.h"

class CGWFloatCell : public CGWGridCellObject
{
    DECLARE_DYNCREATE(CGWFloatCell)

public:
    CGWCellValue ValueFromInput(const QString &text) const override;
};
