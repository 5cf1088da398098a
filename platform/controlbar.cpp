/*
 * Stores a bar's docking sides and mirrors them onto a QToolBar's allowed areas.
 */
#include "platform/controlbar.h"

#include <QToolBar>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    // Only the CBRS_ALIGN_* bits are kept; other style bits are dropped.
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
    auto *toolBar = qobject_cast<QToolBar *>(GetWidget());
    if (!toolBar)
        return;
    Qt::ToolBarAreas areas;
    if (m_dwDockStyle & CBRS_ALIGN_LEFT)
        areas |= Qt::LeftToolBarArea;
    if (m_dwDockStyle & CBRS_ALIGN_TOP)
        areas |= Qt::TopToolBarArea;
    if (m_dwDockStyle & CBRS_ALIGN_RIGHT)
        areas |= Qt::RightToolBarArea;
    if (m_dwDockStyle & CBRS_ALIGN_BOTTOM)
        areas |= Qt::BottomToolBarArea;
    toolBar->setAllowedAreas(areas);
    // With no side allowed (0), the toolbar can neither be moved nor float.
    toolBar->setMovable(m_dwDockStyle != 0);
    toolBar->setFloatable(m_dwDockStyle != 0);
}
