/*
 * Tests dialog data exchange: AfxParseDoubleField decides which texts count as numbers, and
 * DDX_Text and DDX_Check move values between CExchangeDialog's members and its three edit fields
 * and check box, built from a template registered before each test. UpdateData(FALSE) writes
 * members into controls with fifteen significant digits; UpdateData(TRUE) reads them in
 * DoDataExchange order and stops at the first field that is not a number, with a message box and
 * that field focused and selected. A text the exchange wrote itself reads back to the very bits it
 * came from, even where the text would be refused if typed.
 */
#include "platform/ddx.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "support/msgbox_answer.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string>

namespace {

TEST(NumberField, AcceptsExactlyStrtodDecimalsWithTheZeroRule)
{
    struct
    {
        std::string text;
        bool accepted;
        double value;
    } const cases[] = {
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"-0", false, 0}, // zero from text not starting with the digit 0
        {"+0", false, 0},
        {".0", false, 0},
        {"1e-999", false, 0}, // underflows to zero
        {"1,5", false, 0},
        {"inf", false, 0},
        {"nan", false, 0},
        {"0x10", false, 0},
        {"1e", false, 0},
        {"2 3", false, 0},
        {"e5", false, 0},
        {"0", true, 0},
        {"0.000", true, 0},
        {"00", true, 0},
        {".5", true, 0.5},
        {"5.", true, 5},
        {" 2 ", true, 2},
        {"\t3\t", true, 3},
        {"+5", true, 5},
        {"-1.25", true, -1.25},
        {"1e3", true, 1000},
        {"1E+3", true, 1000},
        {"0.019999999999999997", true, 0.019999999999999997},
        {"1e999", false, 0}, // beyond a double
        {"-1e999", false, 0},
        {"1.79769313486232e+308", false, 0}, // just beyond the largest double
        {"1.79769313486231e+308", true, 1.79769313486231e+308},
        // Only the first 31 characters count.
        {std::string(30, ' ') + "12", true, 1},
        {"1234567890123456789012345678901x", true, 1234567890123456789012345678901.0},
        {"0.00000000000000000000000000001", true, 1e-29},
        {"0.000000000000000000000000000001", true, 0}, // the 1 is character 32
        {"1.000000000000000000000000000 x", false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        // -123 is a marker: a refused text must leave it untouched, an accepted one must overwrite
        // it.
        double value = -123.0;
        EXPECT_EQ(AfxParseDoubleField(c.text, &value), c.accepted);
        if (c.accepted)
            EXPECT_EQ(value, c.value);
        else
            EXPECT_EQ(value, -123.0);
    }
}

// Template id under which the dialog below is registered in SetUp.
constexpr UINT kTemplate = 9200;
constexpr DWORD kEdit = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// Edit ids run 1002, 1001, 1000 from top to bottom, the order in which DoDataExchange visits them.
const DLGITEMTEMPLATE kItems[] = {
    {"edit", nullptr, 1002, kEdit, 10, 10, 57, 15, 0},
    {"edit", nullptr, 1001, kEdit, 10, 30, 57, 15, 0},
    {"edit", nullptr, 1000, kEdit, 10, 50, 57, 15, 0},
    {"button", nullptr, 1021, WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 10, 70, 16, 8, 0},
};
const DLGTEMPLATE kDialog = {"Exchange", WS_POPUP | WS_CAPTION, 0, 0, 100, 100, "MS Sans Serif", 8,
    0, kItems, std::size(kItems)};

class CExchangeDialog : public CDialog
{
public:
    double m_Ca0 = 1.0;
    double m_k = 0.05;
    double m_N = 1.0;
    int m_bCompensateK = 0;

    // qobject_cast gives null if the control's widget is not a QLineEdit.
    QLineEdit *edit(int id) const { return qobject_cast<QLineEdit *>(GetDlgItem(id)->GetWidget()); }

protected:
    // The order of these calls is the order fields are read, and so decides where a failed read
    // stops the exchange.
    void DoDataExchange(CDataExchange *pDX) override
    {
        DDX_Text(pDX, 1002, m_Ca0);
        DDX_Text(pDX, 1001, m_k);
        DDX_Text(pDX, 1000, m_N);
        DDX_Check(pDX, 1021, m_bCompensateK);
    }
};

class Exchange : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets a fresh dialog created from the registered template and shown.
        AfxRegisterResource<DLGTEMPLATE>(kTemplate, &kDialog);
        ASSERT_TRUE(dlg.Create(kTemplate));
        dlg.ShowWindow(SW_SHOW);
    }
    CExchangeDialog dlg;
};

TEST_F(Exchange, NumbersShowWithFifteenSignificantDigits)
{
    const struct
    {
        double value;
        const char *shown;
    } cases[] = {
        {1.0, "1"},
        {0.05, "0.05"},
        {1.2000000000000002, "1.2"},
        {0.019999999999999997, "0.02"},
        {1e20, "1e+020"},
        {-2.5e-7, "-2.5e-007"},
        {123456789012345678.0, "1.23456789012346e+017"},
    };
    // Only m_k's field is checked; 1.2000000000000002 shows as 1.2 because fifteen significant
    // digits round its tail away, and exponents show three digits, as in 1e+020.
    for (const auto &c : cases) {
        dlg.m_k = c.value;
        EXPECT_TRUE(dlg.UpdateData(FALSE));
        EXPECT_EQ(dlg.edit(1001)->text().toStdString(), c.shown);
    }
}

TEST_F(Exchange, FieldThatIsNotANumberStopsTheExchangeThereWithFocusAndSelection)
{
    dlg.edit(1002)->setText(QStringLiteral("2"));
    dlg.edit(1001)->setText(QStringLiteral(" -x "));
    dlg.edit(1000)->setText(QStringLiteral("3"));
    qobject_cast<QAbstractButton *>(dlg.GetDlgItem(1021)->GetWidget())->setChecked(true);
    // Focus starts on the first field so the test can see it move to the bad one.
    dlg.edit(1002)->setFocus();

    // Collects the texts of the message boxes raised from here on, read back through texts().
    ScopedMessageBoxAnswer answer;
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    ASSERT_EQ(answer.texts(), std::vector<std::string> {"Please enter a number."});
    EXPECT_EQ(dlg.m_Ca0, 2.0); // before the bad field: taken
    EXPECT_EQ(dlg.m_k, 0.05); // the bad field: unchanged
    EXPECT_EQ(dlg.m_N, 1.0); // after it: not reached
    // The box was ticked, but the exchange stopped before DDX_Check.
    EXPECT_EQ(dlg.m_bCompensateK, 0);
    EXPECT_EQ(dlg.GetWidget()->focusWidget(), dlg.edit(1001));
    // The whole bad text, spaces included, is selected.
    EXPECT_EQ(dlg.edit(1001)->selectedText(), QStringLiteral(" -x "));

    dlg.edit(1001)->setText(QStringLiteral("0.5"));
    // Corrected, the exchange runs through every field and the box: m_N takes 3 and the check 1.
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_EQ(dlg.m_k, 0.5);
    EXPECT_EQ(dlg.m_N, 3.0);
    EXPECT_EQ(dlg.m_bCompensateK, 1);
    // The successful exchange raised no further message.
    EXPECT_EQ(answer.texts().size(), 1u);
}

// Values that the arithmetic can leave in the store are written as texts that are no number
// to read ("inf", "nan", "-0", or a 15-digit rounding above the largest double). Read back
// unchanged they give back their value without a message; typed anew they are refused.
TEST_F(Exchange, EveryTextTheExchangeWritesReadsBack)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double values[] = {inf, -inf, std::numeric_limits<double>::quiet_NaN(), -0.0,
        std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::denorm_min(), 0.1};
    ScopedMessageBoxAnswer answer;
    for (double value : values) {
        SCOPED_TRACE(value);
        dlg.m_k = value;
        ASSERT_TRUE(dlg.UpdateData(FALSE));
        // 42 overwrites the member, so a read that left it alone would not pass.
        dlg.m_k = 42.0;
        EXPECT_TRUE(dlg.UpdateData(TRUE)) << dlg.edit(1001)->text().toStdString();
        // memcmp compares bits, so NaN matches itself and -0.0 is told from 0.0, which == could
        // not do.
        EXPECT_EQ(std::memcmp(&dlg.m_k, &value, sizeof value), 0) << dlg.m_k;
    }
    EXPECT_TRUE(answer.texts().empty());

    // The same text typed over a field that was written for another value is no number.
    dlg.m_k = 0.5;
    // m_N's field holds a text written for inf and passes, while m_k's field is typed over with
    // the same text and is refused.
    dlg.m_N = inf;
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    dlg.edit(1001)->setText(QStringLiteral("inf"));
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    EXPECT_EQ(answer.texts(), std::vector<std::string> {"Please enter a number."});
    // The read stops at field 1001 and m_k keeps 0.5.
    EXPECT_EQ(dlg.m_k, 0.5);
}

} // namespace
