#include "platform/statusbar.h"

#include "platform/stringtable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QResizeEvent>
#include <QStatusBar>
#include <algorithm>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {

// The room the panes stand in. The panes keep their widths whatever room the bar has: a
// frame narrower than the panes cuts them off at the right instead of being held at their
// total width (as Qt's layouts would hold it). The panes sit side by side in a strip that is
// never narrower than they need, and the room asks for no width of its own.
class PaneRoom : public QWidget
{
public:
    PaneRoom()
        : m_strip(new QWidget(this))
    {
        auto *layout = new QHBoxLayout(m_strip);
        layout->setContentsMargins(0, 0, 0, 0);
        // The panes stand from the left; room they leave goes to a stretching pane, or here.
        layout->addStretch();
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    QHBoxLayout *panes() const { return static_cast<QHBoxLayout *>(m_strip->layout()); }

    QSize sizeHint() const override { return m_strip->sizeHint(); }
    QSize minimumSizeHint() const override { return {0, m_strip->minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        placeStrip();
    }
    bool event(QEvent *event) override
    {
        // A pane changed its width or was added: the strip takes its new size. A new text
        // in a pane of fixed width asks for a new layout too; the bar is told only of a real
        // change of size, since it repaints itself whole at each new layout.
        if (event->type() == QEvent::LayoutRequest) {
            placeStrip();
            if (m_strip->sizeHint() != m_stripHint) {
                m_stripHint = m_strip->sizeHint();
                updateGeometry();
            }
        }
        return QWidget::event(event);
    }

private:
    void placeStrip()
    {
        m_strip->setGeometry(0, 0, std::max(width(), m_strip->minimumSizeHint().width()), height());
    }

    QWidget *m_strip;
    QSize m_stripHint; // the strip's size hint the bar last learnt of
};

} // namespace

BOOL CStatusBar::Create(CWnd *pParentWnd, DWORD dwStyle, UINT nID)
{
    m_dwStyle = dwStyle & (CBRS_ALIGN_ANY | CBRS_TOOLTIPS | CBRS_FLYBY);
    m_panes.clear();
    auto *bar = new QStatusBar;
    if (!CWnd::Create(
            nullptr, nullptr, dwStyle & ~CBRS_ALIGN_ANY, CRect(), pParentWnd, nID, nullptr, bar))
        return FALSE;
    auto *room = new PaneRoom;
    bar->addWidget(room, 1);
    m_panesLayout = room->panes();
    if (auto *frame = qobject_cast<QMainWindow *>(pParentWnd ? pParentWnd->GetWidget() : nullptr))
        frame->setStatusBar(bar);
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT *lpIDArray, int nIDCount)
{
    QHBoxLayout *row = m_panesLayout;
    if (!IsWindow(m_hWnd) || !row || nIDCount < 0 || (nIDCount > 0 && !lpIDArray))
        return FALSE;
    for (const Pane &pane : m_panes)
        delete pane.label;
    m_panes.clear();
    BOOL allFound = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        const UINT nID = lpIDArray[i];
        auto *label = new QLabel;
        if (nID != ID_SEPARATOR) {
            const std::string text = AfxLoadString(nID);
            if (text.empty()) {
                TRACE("Warning: no string resource for indicator id %u\n", nID);
                allFound = FALSE;
            }
            label->setText(QString::fromStdString(text));
        }
        row->insertWidget(i, label);
        m_panes.push_back(Pane {
            nID, nID == ID_SEPARATOR ? SBPS_STRETCH | SBPS_NOBORDERS : SBPS_NORMAL, 0, label});
        applyInfo(i);
    }
    return allFound;
}

void CStatusBar::applyInfo(int nIndex)
{
    const Pane &pane = m_panes[std::size_t(nIndex)];
    QLabel *label = pane.label;
    QHBoxLayout *row = m_panesLayout;
    if (!label || !row)
        return;
    label->setFrameStyle(
        (pane.nStyle & SBPS_NOBORDERS) ? QFrame::NoFrame : QFrame::Panel | QFrame::Sunken);
    if (pane.cxWidth > 0) {
        label->setFixedWidth(pane.cxWidth);
    } else {
        label->setMinimumWidth(0);
        label->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    // The stretch of a pane is fixed when it is added: put it back with the new one at the
    // same place.
    row->removeWidget(label);
    row->insertWidget(nIndex, label, (pane.nStyle & SBPS_STRETCH) ? 1 : 0);
    label->show();
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (!validIndex(nIndex))
        return;
    Pane &pane = m_panes[std::size_t(nIndex)];
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxWidth = cxWidth;
    applyInfo(nIndex);
}

void CStatusBar::GetPaneInfo(int nIndex, UINT &nID, UINT &nStyle, int &cxWidth) const
{
    if (!validIndex(nIndex))
        return;
    const Pane &pane = m_panes[std::size_t(nIndex)];
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxWidth;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL /*bUpdate*/)
{
    if (!validIndex(nIndex))
        return FALSE;
    QLabel *label = m_panes[std::size_t(nIndex)].label;
    if (!label)
        return FALSE;
    const QString text = QString::fromLatin1(lpszNewText ? lpszNewText : "");
    // The same text again shows nothing new and asks for no repaint. A new one is painted
    // with the window's next repaint pass: a pane written while another widget of the window
    // paints joins the pass that this paint belongs to or the one right after it, and a
    // repaint at once is not possible then.
    if (text != label->text())
        label->setText(text);
    return TRUE;
}

std::string CStatusBar::GetPaneText(int nIndex) const
{
    if (!validIndex(nIndex) || !m_panes[std::size_t(nIndex)].label)
        return {};
    return m_panes[std::size_t(nIndex)].label->text().toLatin1().toStdString();
}
