#pragma once
// The tabbed grid control: the grid with a row of sheet tabs under it, one per sheet of its
// data source, named after the sheets. A click on a tab activates its sheet.

#include "gridkit/gwgridctrl.h"

#include <QPointer>

class QTabBar;

class CGWTabGridCtrl : public CGWGridCtrl
{
    DECLARE_DYNAMIC(CGWTabGridCtrl)

public:
    CGWTabGridCtrl();
    ~CGWTabGridCtrl() override;

    // Selects the sheet's tab.
    void OnSheetActivated(int nSheet) override;
    QTabBar *GetTabBar() const;

protected:
    QWidget *CreateGridWidgets(QWidget *parent) override;
    void OnSheetNamesChanged() override;

private:
    QPointer<QTabBar> m_pTabBar;
};
