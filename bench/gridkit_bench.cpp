/*
 * Measures one paste of 100 tab-separated rows into a grid laid out like the points grid. The
 * clipboard text, the current cell and the selection are set up once, outside the timed loop, and
 * each iteration pastes the same text onto the same selected block.
 */
#include "gridkit/gwfloatcell.h"
#include "gridkit/gwgrid.h"
#include "gridkit/gwgridview.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>
#include <benchmark/benchmark.h>

// Pasting a block of 100 measured points (conversion, time, concentration) into a grid laid
// out like the points grid: 101 rows of 5 floating-point columns with five decimals.
static void BM_PasteHundredRowsThreeColumns(benchmark::State &state)
{
    QWidget host;
    CGWGrid grid;
    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    grid.SetNumberRows(101);
    grid.SetNumberCols(5);
    grid.RegisterCellClass(RUNTIME_CLASS(CGWFloatCell));
    grid.CreateGridWidget(&host);
    grid.OnCreateGrid();
    // Rows 1 to 100 take float cells, while row 0 keeps the default type, as the title row does in
    // the points grid.
    grid.SetRowsCellType(1, 100, "CGWFloatCell", 0);
    grid.SetRangeFormat(1, 0, 100, 3, "0.00000", 0);

    QString text;
    for (int row = 0; row < 100; ++row) {
        if (row > 0)
            text += QLatin1String("\r\n");
        // Each row holds conversion row/100, time row*2.5 and concentration 1.0; row 3, for
        // instance, gives "0.03\t7.5\t1.0".
        text += QStringLiteral("%1\t%2\t1.0").arg(row / 100.0).arg(row * 2.5);
    }
    QGuiApplication::clipboard()->setText(text);
    QAbstractItemModel *model = grid.GetGridView()->model();
    grid.GetGridView()->selectionModel()->setCurrentIndex(
        model->index(1, 0), QItemSelectionModel::ClearAndSelect);
    // The block covers rows 1 to 100 and columns 0 to 2, which is exactly the area the text fills,
    // and the current cell sits at its top-left corner.
    grid.GetGridView()->selectionModel()->select(
        QItemSelection(model->index(1, 0), model->index(100, 2)),
        QItemSelectionModel::ClearAndSelect);

    for (auto _ : state)
        grid.EditPaste();
}
BENCHMARK(BM_PasteHundredRowsThreeColumns);
