#pragma once
// A record of what a CDC draws, for tests of drawing code. Attach it to a surface
// (CDC::AttachRecorder); every primitive is then appended in order, in the LOGICAL units the
// caller passed, with the pen or font that was selected. The surface still paints when it
// has a painter; with none it only records, so geometry can be checked to the unit without
// a window:
//
//     CDC dc(nullptr, DeviceExtents{{1920, 1080}, {50800, 28575}});
//     DrawRecorder rec;
//     dc.AttachRecorder(&rec);
//     view.OnDraw(&dc);
//     for (const DrawOp &op : rec.ofKind(DrawOp::Line)) ...

#include "platform/types.h"

#include <iosfwd>
#include <string>
#include <vector>

struct RecordedPen
{
    int style = 0;
    int width = 0; // logical units, as created
    COLORREF color = 0;
};

struct RecordedFont
{
    std::string face;
    LONG height = 0; // lfHeight as created
    LONG escapement = 0; // tenths of a degree
    LONG weight = 0;
};

struct DrawOp
{
    enum Kind {
        Line, // from -> to, pen
        Ellipse, // box, pen
        Rectangle, // box, pen
        Text, // at (top-left corner), text, extent, font
        IntersectClip, // box as requested
        ClearClip, // SelectClipRgn(nullptr)
        ReleasedWhileSelected, // a pen or font was released while this surface had it selected
    };
    Kind kind = Line;
    CPoint from, to;
    CRect box;
    CPoint at;
    std::string text;
    CSize extent; // GetTextExtent of the text at the moment it was drawn
    RecordedPen pen;
    RecordedFont font;
};

// One line per operation, for test failure messages.
std::ostream &operator<<(std::ostream &out, const DrawOp &op);

class DrawRecorder
{
public:
    const std::vector<DrawOp> &ops() const { return m_ops; }
    std::vector<DrawOp> ofKind(DrawOp::Kind kind) const;
    void clear() { m_ops.clear(); }

    void add(DrawOp op) { m_ops.push_back(std::move(op)); }

private:
    std::vector<DrawOp> m_ops;
};
