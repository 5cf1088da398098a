/*
 * Every point or length conversion goes through ScaleRounded with the extents that setMode stored.
 * Points keep the viewport's sign, so y flips under MM_HIMETRIC; lengths use magnitudes, so they
 * stay positive. The default and fallback extents of 1 and 1 make every conversion the identity.
 */
#include "platform/mapping.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

LONG ScaleRounded(LONG a, LONG b, LONG c)
{
    if (c == 0)
        return 0;
    // |a * b| < 2^62 and |c| <= 2^31: nothing here can overflow 64 bits.
    std::int64_t numerator = std::int64_t(a) * b;
    std::int64_t denominator = c;
    // Moving a negative divisor's sign onto the numerator lets the rounding test below compare
    // against a positive denominator.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    std::int64_t quotient = numerator / denominator;
    const std::int64_t remainder = numerator % denominator;
    // For 7 / 2, truncation gives 3 with remainder 1, and 2 * 1 >= 2 makes it 4. For -7 / 2 it
    // gives -3 with remainder -1, so it becomes -4. Either way the half goes away from zero.
    if (2 * std::llabs(remainder) >= denominator)
        quotient += numerator < 0 ? -1 : 1;
    if (quotient > std::numeric_limits<LONG>::max())
        return std::numeric_limits<LONG>::max();
    if (quotient < std::numeric_limits<LONG>::min())
        return std::numeric_limits<LONG>::min();
    return LONG(quotient);
}

void Mapping::setMode(int mode, const DeviceExtents &device)
{
    // A zero or negative size in either extent leaves MM_HIMETRIC without a usable scale, so the
    // request falls back to MM_TEXT just as an unknown mode does.
    if (mode == MM_HIMETRIC && device.pixels.cx > 0 && device.pixels.cy > 0
        && device.hundredthsOfMm.cx > 0 && device.hundredthsOfMm.cy > 0) {
        m_mode = MM_HIMETRIC;
        m_window = device.hundredthsOfMm;
        m_viewport = CSize(device.pixels.cx, -device.pixels.cy);
        return;
    }
    m_mode = MM_TEXT;
    m_window = CSize(1, 1);
    m_viewport = CSize(1, 1);
}

POINT Mapping::toDevice(POINT logical) const
{
    return POINT {ScaleRounded(logical.x, m_viewport.cx, m_window.cx),
        ScaleRounded(logical.y, m_viewport.cy, m_window.cy)};
}

POINT Mapping::toLogical(POINT device) const
{
    return POINT {ScaleRounded(device.x, m_window.cx, m_viewport.cx),
        ScaleRounded(device.y, m_window.cy, m_viewport.cy)};
}

// The extents are positive sizes except the viewport height, which is at least
// -INT32_MAX, so taking their magnitude cannot overflow.
LONG Mapping::lengthToDeviceX(LONG logical) const
{
    return ScaleRounded(logical, std::abs(m_viewport.cx), std::abs(m_window.cx));
}

LONG Mapping::lengthToDeviceY(LONG logical) const
{
    return ScaleRounded(logical, std::abs(m_viewport.cy), std::abs(m_window.cy));
}

LONG Mapping::lengthToLogicalX(LONG device) const
{
    return ScaleRounded(device, std::abs(m_window.cx), std::abs(m_viewport.cx));
}

LONG Mapping::lengthToLogicalY(LONG device) const
{
    return ScaleRounded(device, std::abs(m_window.cy), std::abs(m_viewport.cy));
}
