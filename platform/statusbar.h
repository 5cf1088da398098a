#pragma once
// The status bar: a row of panes along the bottom of the frame, each a label of fixed width;
// in a frame narrower than the panes they keep their widths and are cut off at the right.
// It shows only what its owner writes into the panes: no idle text, no command prompts and
// no temporary messages (the frame swallows the status tips of menus and toolbar buttons).
//
// The object may be a global that exists before the QApplication and outlives it: it holds
// no Qt object of its own until Create, and only weak pointers to the widgets afterwards.

#include "platform/commandids.h"
#include "platform/controlbar.h"

#include <QPointer>
#include <string>
#include <vector>

class QHBoxLayout;
class QLabel;

// Pane styles.
constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_STRETCH = 0x0800;

// The indicator id of the pane that stretches (the framework's idle-text pane).
constexpr UINT ID_SEPARATOR = 0;

class CStatusBar : public CControlBar
{
    DECLARE_DYNAMIC(CStatusBar)
public:
    CStatusBar() = default;

    BOOL Create(CWnd *pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
        UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id; a pane's text starts as the id's string (none: empty).
    BOOL SetIndicators(const UINT *lpIDArray, int nIDCount);
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, UINT &nID, UINT &nStyle, int &cxWidth) const;
    // The pane is repainted with its window's next repaint pass, whatever bUpdate says.
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    std::string GetPaneText(int nIndex) const;
    int GetCount() const { return int(m_panes.size()); }

private:
    struct Pane
    {
        UINT nID;
        UINT nStyle;
        int cxWidth; // 0: as wide as its text
        QPointer<QLabel> label;
    };
    // A pane exists while the bar's window does.
    bool validIndex(int nIndex) const
    {
        return IsWindow(m_hWnd) && nIndex >= 0 && nIndex < GetCount();
    }
    void applyInfo(int nIndex);

    std::vector<Pane> m_panes;
    QPointer<QHBoxLayout> m_panesLayout; // the row of panes inside the bar
};
