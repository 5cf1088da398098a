/*
 * The tests check how CGWClipText splits clipboard text into rows of trimmed, tab-separated cells
 * and reports RowCount and ColCount, how ForEachRow limits its visits, and how GWJoinClipRows
 * turns a cell callback back into clipboard text.
 */
#include "gridkit/gwcliptext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// All rows of a clipboard text as "a|b" strings.
std::vector<std::string> Rows(const CGWClipText &clip)
{
    std::vector<std::string> rows;
    // Passing RowCount() visits every row, and each row's cell views are copied and joined with
    // '|'.
    clip.ForEachRow(clip.RowCount(), [&](int, const QList<QStringView> &cells) {
        QStringList texts;
        for (QStringView cell : cells)
            texts << cell.toString();
        rows.push_back(texts.join(QLatin1Char('|')).toStdString());
    });
    return rows;
}

} // namespace

TEST(CGWClipText, SplitsLinesAndCellsAndTrimsEachCell)
{
    // ColCount is the widest row, so ragged "1\r\n2\t3\t4" gives 3 columns. A final line break
    // adds no row, a lone "\r\n" is one empty row, and a trailing tab adds an empty last cell.
    const struct
    {
        const char *label;
        const char *text;
        int cols;
        std::vector<std::string> rows;
    } cases[] = {
        {"CR LF", "1\t2\r\n3\t4", 2, {"1|2", "3|4"}},
        {"LF only", "1\t2\n3\t4", 2, {"1|2", "3|4"}},
        {"CR only", "1\r3", 1, {"1", "3"}},
        {"trailing tab", "1\t2\t", 3, {"1|2|"}},
        {"final line break only ends the last row", "1\t2\r\n", 2, {"1|2"}},
        {"final LF only ends the last row", "1\t2\n3\t4\n", 2, {"1|2", "3|4"}},
        {"a lone line break is one empty row", "\r\n", 1, {""}},
        {"blank around cells", " 1 \t  x y \r\n", 2, {"1|x y"}},
        {"ragged rows", "1\r\n2\t3\t4", 3, {"1", "2|3|4"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const CGWClipText clip(QString::fromUtf8(c.text));
        EXPECT_EQ(int(c.rows.size()), clip.RowCount());
        EXPECT_EQ(c.cols, clip.ColCount());
        EXPECT_EQ(c.rows, Rows(clip));
    }
}

TEST(CGWClipText, ForEachRowStopsAtTheRowsAskedFor)
{
    const CGWClipText clip(QStringLiteral("a\r\nb\r\nc"));
    int calls = 0;
    // Asking for 2 of the 3 rows gives exactly 2 calls.
    clip.ForEachRow(2, [&](int, const QList<QStringView> &) { ++calls; });
    EXPECT_EQ(2, calls);
}

TEST(GWJoinClipRows, TabsBetweenCellsCrLfBetweenRowsNoFinalBreak)
{
    // For 2 rows by 3 columns with value r*10+c, the empty (1,2) leaves the second line as
    // "10\t11\t". Tabs separate cells, CR LF separates rows, and nothing follows the last row.
    const QString text = GWJoinClipRows(2, 3,
        [](int r, int c) { return r == 1 && c == 2 ? QString() : QString::number(r * 10 + c); });
    EXPECT_EQ(QStringLiteral("0\t1\t2\r\n10\t11\t"), text);
}
