/*
 * Input that parses whole as a number becomes a Number value; every other text goes to the base
 * class.
 */
#include "gridkit/gwfloatcell.h"

#include "gridkit/gwnumbers.h"

IMPLEMENT_DYNCREATE(CGWFloatCell, CGWGridCellObject)

CGWCellValue CGWFloatCell::ValueFromInput(const QString &text) const
{
    double number = 0.0;
    if (!GWParseWholeNumber(text, &number))
        return CGWGridCellObject::ValueFromInput(text);
    CGWCellValue value;
    value.kind = CGWCellValue::Number;
    value.number = number;
    return value;
}
