/*
 * Formats recorded drawing operations, one line each, for test failure messages, and filters a
 * recording by kind.
 */
#include "platform/drawrecorder.h"

#include <ostream>

namespace {

std::ostream &operator<<(std::ostream &out, const RecordedPen &pen)
{
    // The colour is printed in hex, and the stream is switched back to decimal so that later
    // numbers print normally.
    return out << "pen " << pen.width << " #" << std::hex << pen.color << std::dec;
}

std::ostream &operator<<(std::ostream &out, const CRect &r)
{
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

} // namespace

std::ostream &operator<<(std::ostream &out, const DrawOp &op)
{
    // Each case prints only the fields its kind uses. Example: a line from (0, 0) to (10, 5) with
    // a 2-unit pen of colour 0xff prints "Line (0, 0) -> (10, 5) pen 2 #ff".
    switch (op.kind) {
    case DrawOp::Line:
        return out << "Line (" << op.from.x << ", " << op.from.y << ") -> (" << op.to.x << ", "
                   << op.to.y << ") " << op.pen;
    case DrawOp::Ellipse:
        return out << "Ellipse " << op.box << " " << op.pen;
    case DrawOp::Rectangle:
        return out << "Rectangle " << op.box << " " << op.pen;
    case DrawOp::Text:
        return out << "Text \"" << op.text << "\" at (" << op.at.x << ", " << op.at.y << ") "
                   << op.font.face << " " << op.font.height << " esc " << op.font.escapement;
    case DrawOp::IntersectClip:
        return out << "IntersectClip " << op.box;
    case DrawOp::ClearClip:
        return out << "ClearClip";
    case DrawOp::ReleasedWhileSelected:
        return out << "ReleasedWhileSelected " << op.pen << " font " << op.font.face;
    }
    // Reached only for a value outside the enum, and then nothing is written.
    return out;
}

std::vector<DrawOp> DrawRecorder::ofKind(DrawOp::Kind kind) const
{
    // Returns copies in the order they were recorded, and the recording itself is left unchanged.
    std::vector<DrawOp> result;
    for (const DrawOp &op : m_ops) {
        if (op.kind == kind)
            result.push_back(op);
    }
    return result;
}
