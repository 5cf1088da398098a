#pragma once
// The table model over a grid's data source: the grid's cells past its fixed rows and
// columns, read live from the current sheet; the fixed rows and columns are the headers.

#include <QAbstractTableModel>

class CGWGrid;

class CGWGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    CGWGridModel(CGWGrid *pGrid, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Grid rows and columns of a model index and back.
    int GridRow(const QModelIndex &index) const;
    int GridCol(const QModelIndex &index) const;
    QModelIndex IndexOf(int nRow, int nCol) const;

    // The grid's dimensions, fixed rows and columns or current sheet changed.
    void Relayout();

private:
    CGWGrid *m_pGrid;
};
