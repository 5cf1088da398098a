/*
 * Keeps, for each drawing object, the list of surfaces that have it selected, so that releasing it
 * while still selected can tell each surface and bump one run-wide count. Only CDC, a friend, can
 * add or drop a surface through selectedInto and deselectedFrom.
 */
#include "platform/gdiobject.h"

#include "platform/dc.h"

#include <QtGlobal>
#include <algorithm>

namespace {
int g_releasedWhileSelected = 0;
}

CGdiObject::~CGdiObject()
{
    // Derived destructors release first; a surface must never keep a dangling selection.
    Q_ASSERT(m_selectedIn.empty());
}

BOOL CGdiObject::DeleteObject()
{
    // A second release, or one of an object never created, returns FALSE and touches neither the
    // surfaces nor the count.
    if (!m_created)
        return FALSE;
    if (!m_selectedIn.empty()) {
        ++g_releasedWhileSelected;
        qWarning("A pen or font was released while still selected in a drawing surface");
        const std::vector<CDC *> surfaces = m_selectedIn; // objectReleased() deselects
        for (CDC *dc : surfaces)
            dc->objectReleased(this);
    }
    m_created = false;
    return TRUE;
}

int CGdiObject::ReleasedWhileSelectedCount()
{
    return g_releasedWhileSelected;
}

void CGdiObject::selectedInto(CDC *dc)
{
    m_selectedIn.push_back(dc);
}

void CGdiObject::deselectedFrom(CDC *dc)
{
    const auto it = std::find(m_selectedIn.begin(), m_selectedIn.end(), dc);
    if (it != m_selectedIn.end())
        m_selectedIn.erase(it);
}
