#include "platform/drawrecorder.h"

std::vector<DrawOp> DrawRecorder::ofKind(DrawOp::Kind kind) const
{
    std::vector<DrawOp> result;
    for (const DrawOp &op : m_ops) {
        if (op.kind == kind)
            result.push_back(op);
    }
    return result;
}
