/*
 * Turns typed or pasted text into a cell value: empty text keeps the default value, anything else
 * becomes text; numbers align right, everything else left.
 */
#include "gridkit/gwgridcellobject.h"

IMPLEMENT_DYNCREATE(CGWGridCellObject, CObject)

CGWCellValue CGWGridCellObject::ValueFromInput(const QString &text) const
{
    CGWCellValue value;
    if (!text.isEmpty()) {
        value.kind = CGWCellValue::Text;
        value.text = text;
    }
    return value;
}

int CGWGridCellObject::TextAlignment(const CGWCellValue &value) const
{
    return value.kind == CGWCellValue::Number ? int(Qt::AlignRight | Qt::AlignVCenter)
                                              : int(Qt::AlignLeft | Qt::AlignVCenter);
}
