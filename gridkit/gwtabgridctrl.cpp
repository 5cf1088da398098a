/*
 * Puts a tab bar under the base grid's view and keeps one tab per sheet of the data source.
 * CreateGridWidgets builds the bar and fills it through OnSheetNamesChanged. A tab click calls
 * ActivateSheet, and OnSheetActivated moves the selected tab without re-emitting the bar's
 * signals.
 */
#include "gridkit/gwtabgridctrl.h"

#include "gridkit/gwdatasource.h"
#include "gridkit/gwgridview.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

IMPLEMENT_DYNAMIC(CGWTabGridCtrl, CGWGridCtrl)

CGWTabGridCtrl::CGWTabGridCtrl() = default;
CGWTabGridCtrl::~CGWTabGridCtrl() = default;

QTabBar *CGWTabGridCtrl::GetTabBar() const
{
    return m_pTabBar;
}

QWidget *CGWTabGridCtrl::CreateGridWidgets(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QWidget *view = CGWGridCtrl::CreateGridWidgets(box);
    layout->addWidget(view, 1);
    m_pTabBar = new QTabBar(box);
    m_pTabBar->setShape(QTabBar::RoundedSouth);
    m_pTabBar->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_pTabBar);
    box->setFocusProxy(view);
    // tabBarClicked reports -1 for a click outside any tab, and that must not reach ActivateSheet.
    QObject::connect(m_pTabBar, &QTabBar::tabBarClicked, m_pTabBar, [this](int index) {
        if (index >= 0)
            ActivateSheet(index);
    });
    OnSheetNamesChanged();
    return box;
}

void CGWTabGridCtrl::OnSheetNamesChanged()
{
    if (!m_pTabBar)
        return;
    // Blocked so that adding, renaming and selecting tabs raise no signals of the bar.
    const QSignalBlocker blocker(m_pTabBar);
    const CGWDataSource *source = GetDataSource();
    const int count = source ? source->GetSheetCount() : 0;
    // With 5 tabs and 3 sheets, tabs 4 and 3 go and tabs 0 to 2 are renamed only where their text
    // differs.
    while (m_pTabBar->count() > count)
        m_pTabBar->removeTab(m_pTabBar->count() - 1);
    for (int sheet = 0; sheet < count; ++sheet) {
        if (sheet >= m_pTabBar->count())
            m_pTabBar->addTab(QString());
        if (m_pTabBar->tabText(sheet) != source->GetSheetName(sheet))
            m_pTabBar->setTabText(sheet, source->GetSheetName(sheet));
    }
    if (source)
        m_pTabBar->setCurrentIndex(source->GetCurrentSheet());
}

void CGWTabGridCtrl::OnSheetActivated(int nSheet)
{
    // A sheet with no tab yet still reaches the base class.
    if (m_pTabBar && nSheet < m_pTabBar->count()) {
        const QSignalBlocker blocker(m_pTabBar);
        m_pTabBar->setCurrentIndex(nSheet);
    }
    CGWGridCtrl::OnSheetActivated(nSheet);
}
