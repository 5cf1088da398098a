/*
 * Presents the grid's cells past its fixed rows and columns as a flat Qt table, so model cell (0,
 * 0) is the first non-fixed cell. GridRow, GridCol and IndexOf apply the grid's current fixed
 * counts on each call. Reads go to the grid's data source, edits go through CommitCellText, and
 * headers come from the last fixed row or column.
 */
#include "gridkit/gwgridmodel.h"

#include "gridkit/gwdatasource.h"
#include "gridkit/gwgrid.h"
#include "gridkit/gwgridcellobject.h"

#include <algorithm>

CGWGridModel::CGWGridModel(CGWGrid *pGrid, QObject *parent)
    : QAbstractTableModel(parent)
    , m_pGrid(pGrid)
{ }

int CGWGridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // With 1 fixed row and 2 rows in all this gives 1; max keeps it at 0 when the fixed rows reach
    // or pass the total.
    return std::max(0, m_pGrid->GetNumberRows() - m_pGrid->GetFixedRows());
}

int CGWGridModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return std::max(0, m_pGrid->GetNumberCols() - m_pGrid->GetFixedCols());
}

int CGWGridModel::GridRow(const QModelIndex &index) const
{
    return index.row() + m_pGrid->GetFixedRows();
}

int CGWGridModel::GridCol(const QModelIndex &index) const
{
    return index.column() + m_pGrid->GetFixedCols();
}

QModelIndex CGWGridModel::IndexOf(int nRow, int nCol) const
{
    // Grid cell (3, 2) with one fixed row and column gives model index (2, 1); a fixed cell gives
    // a negative position, for which index() returns an invalid index.
    return index(nRow - m_pGrid->GetFixedRows(), nCol - m_pGrid->GetFixedCols());
}

QVariant CGWGridModel::data(const QModelIndex &index, int role) const
{
    const CGWDataSource *source = m_pGrid->GetDataSource();
    if (!index.isValid() || !source)
        return QVariant();
    const int row = GridRow(index);
    const int col = GridCol(index);
    switch (role) {
    case Qt::DisplayRole:
        return source->GetCellText(row, col);
    case Qt::EditRole:
        // A number is edited with all its digits, not as its format rounds it, so that an
        // edit left as it is stores the same value again.
        return source->GetCellInputText(row, col);
    case Qt::TextAlignmentRole:
        return m_pGrid->GetCellObject(row, col)->TextAlignment(source->GetCellValue(row, col));
    default:
        return QVariant();
    }
}

bool CGWGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // A rejected commit emits no dataChanged and returns false.
    if (!m_pGrid->CommitCellText(GridRow(index), GridCol(index), value.toString()))
        return false;
    emit dataChanged(index, index);
    return true;
}

QVariant CGWGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const CGWDataSource *source = m_pGrid->GetDataSource();
    if (role != Qt::DisplayRole || !source || section < 0)
        return QVariant();
    // The header shows the last fixed row's (or column's) cell of that column (row).
    if (orientation == Qt::Horizontal) {
        if (section >= columnCount() || m_pGrid->GetFixedRows() == 0)
            return QVariant();
        // With 2 fixed rows, horizontal section 0 reads grid cell (1, fixed columns), the row just
        // above the first data row; a grid without fixed rows has no header text.
        return source->GetCellText(m_pGrid->GetFixedRows() - 1, section + m_pGrid->GetFixedCols());
    }
    if (section >= rowCount() || m_pGrid->GetFixedCols() == 0)
        return QVariant();
    return source->GetCellText(section + m_pGrid->GetFixedRows(), m_pGrid->GetFixedCols() - 1);
}

Qt::ItemFlags CGWGridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int row = GridRow(index);
    const int col = GridCol(index);
    if (!m_pGrid->IsCellReadOnly(row, col) && !m_pGrid->IsPictureCell(row, col))
        f |= Qt::ItemIsEditable;
    return f;
}

void CGWGridModel::Relayout()
{
    // The model keeps no copy of the cells, so an empty reset is enough to make views ask again
    // for counts and cells.
    beginResetModel();
    endResetModel();
}
