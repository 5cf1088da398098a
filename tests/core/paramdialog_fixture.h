#pragma once
// The "Parameters" dialog as the program makes it: a plot view whose first paint creates the
// dialog from its template (the points grid included) and records itself as the view to
// repaint. The dialog is shown and active; message boxes are answered and kept; the view's
// paints are counted, so a test can tell whether a handler asked for a repaint.

#include "plot_fixture.h"
#include "support/msgbox_answer.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QLineEdit;

class ParamDialogTest : public PlotViewTest
{
protected:
    ParamDialogTest();
    ~ParamDialogTest() override;
    void SetUp() override;
    void TearDown() override;

    static QLineEdit *Edit(int id);
    static QAbstractButton *Button(int id);
    static std::string Text(int id);
    static QWidget *Focused();

    // Replaces a field's text by typing, as the user does: select all, then the keys.
    static void Type(int id, const char *keys);
    static void Click(int id);
    static void Key(int id, Qt::Key key);

    // Paints of the view since the last call, after the event queue has run.
    int RepaintsSinceLastCheck();
    // The boxes shown since the last call.
    std::vector<std::string> BoxesSinceLastCheck();

    std::unique_ptr<ScopedMessageBoxAnswer> m_boxes;

private:
    class PaintCounter;
    std::unique_ptr<PaintCounter> m_paints;
    std::size_t m_boxesSeen = 0;
};
