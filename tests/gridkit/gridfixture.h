/*
 * RecordingGrid is a CGWGrid whose overridden hooks add one printf-formatted line per call to log,
 * or hand back test-set answers for validation and cell bitmaps. GridTest builds, shows and
 * focuses such a grid in a host widget and routes every message box into questions, answering with
 * answer. Tests drive the view with Click, Type, Select or SetCurrentCellOnly and then read log,
 * questions or Rows(). SetUp empties log as its last step, so a test sees only the events it
 * caused, and TearDown removes the message-box handler.
 */
#pragma once
// A small grid of the kit's own, shown on the offscreen platform, whose hooks write what
// they receive into a log: 6 rows x 4 columns, no fixed rows or columns, row 0 read-only,
// rows 1 to 5 floating-point cells with the format "0.00000".

#include "gridkit/gwdatasource.h"
#include "gridkit/gwfloatcell.h"
#include "gridkit/gwgrid.h"
#include "gridkit/gwgridview.h"
#include "platform/bitmap.h"
#include "platform/msgbox.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class RecordingGrid : public CGWGrid
{
public:
    std::vector<std::string> log;
    // OnValidateCell returns this value, so a test sets it to FALSE to reject every value the grid
    // asks about.
    BOOL validateAnswer = TRUE;
    CBitmap *symbol = nullptr; // drawn in cell (1, 3)

    void OnSelChange(int *pRow, int *pCol, const RECT &rc, int nRange) override
    {
        // The pair outside the brackets is the row and column passed in, and the bracketed
        // rectangle is printed as top,left then bottom,right. For example, row 1, column 0, a
        // rectangle from (1,0) to (2,1) and nRange 1 give "sel 1,0 [1,0 2,1] 1".
        Log("sel %d,%d [%d,%d %d,%d] %d", *pRow, *pCol, int(rc.top), int(rc.left), int(rc.bottom),
            int(rc.right), nRange);
    }
    void OnCurrentCellChanged(int nRow, int nCol) override { Log("cur %d,%d", nRow, nCol); }
    void OnSheetActivated(int nSheet) override { Log("sheet %d", nSheet); }
    void OnCellClicked(int nKind, UINT nFlags, int nRow, int nCol, CGWGridCellObject *) override
    {
        Log("click %d %u %d,%d", nKind, nFlags, nRow, nCol);
    }
    void OnCellControlActivating(int nRow, int nCol, CGWGridCellObject *, WPARAM, LPARAM) override
    {
        Log("activating %d,%d", nRow, nCol);
    }
    void OnCellControlActivated(int nRow, int nCol, CGWGridCellObject *, WPARAM, LPARAM) override
    {
        Log("activated %d,%d", nRow, nCol);
    }
    BOOL OnValidateCell(int nRow, int nCol, LPCTSTR lpszValue) override
    {
        Log("validate %d,%d '%s'", nRow, nCol, lpszValue);
        return validateAnswer;
    }

    CBitmap *GetCellBitmap(int nRow, int nCol, CGWGridCellObject *, const RECT *) override
    {
        // Only cell (1,3) can get a bitmap, and while symbol is still null no cell gets one.
        return nRow == 1 && nCol == 3 ? symbol : nullptr;
    }

private:
    template<typename... Args> void Log(const char *format, Args... args)
    {
        // A formatted line longer than 127 characters is cut by snprintf to fit the buffer rather
        // than overrunning it.
        char line[128];
        std::snprintf(line, sizeof line, format, args...);
        log.emplace_back(line);
    }
};

class GridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.SetFixedRows(0);
        grid.SetFixedCols(0);
        grid.SetNumberRows(6);
        grid.SetNumberCols(4);
        grid.SetGridBorder(0);
        grid.SetDefaultCellClass(RUNTIME_CLASS(CGWGridCellObject));
        // Both cell classes are registered before SetRowsCellType names them by string after the
        // widget is created.
        grid.RegisterCellClass(RUNTIME_CLASS(CGWGridCellObject));
        grid.RegisterCellClass(RUNTIME_CLASS(CGWFloatCell));
        for (int col = 0; col < 4; ++col)
            grid.SetColWidth(col, 80.0f, TRUE, 0, -1);
        grid.CreateGridWidget(&host);
        grid.OnCreateGrid();
        grid.SetRowsCellType(0, 0, "CGWGridCellObject", 0);
        grid.SetRowsCellType(1, 5, "CGWFloatCell", 0);
        grid.SetRowsReadOnly(0, 0, TRUE, -1);
        // The range runs from row 1, column 0 to row 5, column 3, so every cell below the
        // read-only row 0 shows numbers with five decimals.
        grid.SetRangeFormat(1, 0, 5, 3, "0.00000", 0);
        for (int col = 0; col < 4; ++col)
            Data()->SetCellText(0, col, QStringLiteral("T%1").arg(col), 0);
        View()->setGeometry(0, 0, 400, 300);
        host.resize(400, 300);
        host.show();
        // Waiting for activation lets the key and mouse clicks that follow reach the view.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
        View()->setFocus();
        // Each box's text is appended to questions in the order shown, and every box gets the same
        // current answer, which is IDCANCEL unless a test changes it.
        AfxSetMessageBoxHandler([this](const std::string &text, UINT) {
            questions << QString::fromStdString(text);
            return answer;
        });
        grid.log.clear();
    }
    // The handler captures this fixture, so it is removed here so that no box after the test
    // reaches a destroyed fixture.
    void TearDown() override { AfxSetMessageBoxHandler({}); }

    CGWGridView *View() { return grid.GetGridView(); }
    CGWDataSource *Data() { return grid.GetDataSource(); }
    QWidget *Viewport() { return View()->viewport(); }
    QPoint CellCenter(int row, int col)
    {
        // visualRect is in viewport coordinates, which is why Click sends the event to Viewport()
        // and not to the view.
        return View()->visualRect(View()->model()->index(row, col)).center();
    }
    void Click(
        int row, int col, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        QTest::mouseClick(Viewport(), button, mods, CellCenter(row, col));
    }
    // Types a text into the current cell the way a user does: the first key opens the
    // editor, the rest go to the editor, and Enter commits.
    void Type(const QString &text)
    {
        // The editor only exists after this first key, so it is looked up through the focus widget
        // afterwards.
        QTest::keyClick(View(), text.at(0).toLatin1());
        QWidget *editor = QApplication::focusWidget();
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
    void Select(int top, int left, int bottom, int right)
    {
        auto *model = View()->model();
        // NoUpdate moves the current cell to the top-left corner without selecting it, and the
        // select call then replaces any previous selection with the whole rectangle.
        View()->selectionModel()->setCurrentIndex(
            model->index(top, left), QItemSelectionModel::NoUpdate);
        View()->selectionModel()->select(
            QItemSelection(model->index(top, left), model->index(bottom, right)),
            QItemSelectionModel::ClearAndSelect);
    }
    // A current cell and no selection at all.
    void SetCurrentCellOnly(int row, int col)
    {
        // Clear empties the selection while the current cell is moved, which leaves a current cell
        // with nothing selected.
        View()->selectionModel()->setCurrentIndex(
            View()->model()->index(row, col), QItemSelectionModel::Clear);
    }
    // Rows as "a|b|c|d" of the texts the cells show.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int row = 0; row < grid.GetNumberRows(); ++row) {
            QStringList cells;
            for (int col = 0; col < grid.GetNumberCols(); ++col)
                cells << Data()->GetCellText(row, col);
            // Empty cells still add separators, so a blank row reads "|||" and the header row
            // reads "T0|T1|T2|T3".
            rows.push_back(cells.join(QLatin1Char('|')).toStdString());
        }
        return rows;
    }

    QWidget host;
    RecordingGrid grid;
    int answer = IDCANCEL;
    QStringList questions;
};
