#pragma once
// The "Parameters" dialog as the program makes it: a plot view whose first paint creates the
// dialog from its template (the points grid included) and records itself as the view to
// repaint. The dialog is shown and active; message boxes are answered and kept; the view's
// paints are counted, so a test can tell whether a handler asked for a repaint.

#include "plot_fixture.h"
#include "support/msgbox_answer.h"

#include <QString> // Qt::Key

#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QWidget;
class QLineEdit;

// The dialog's controls, driven as the user drives them.
namespace paramdialog {
QLineEdit *Edit(int id);
QAbstractButton *Button(int id);
// The field's text, or "<no edit>".
std::string Text(int id);
QWidget *Focused();
// Replaces a field's text by typing, as the user does: select all, then the keys.
void Type(int id, const char *keys);
void Click(int id);
void Key(int id, Qt::Key key);
} // namespace paramdialog

class ParamDialogTest : public PlotViewTest
{
protected:
    ParamDialogTest();
    ~ParamDialogTest() override;
    void SetUp() override;
    void TearDown() override;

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
