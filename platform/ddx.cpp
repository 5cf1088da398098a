/*
 * Moves values between a window's controls and its members. UpdateData makes a CDataExchange, sets
 * s_hWndLockoutNotify to the window for the whole exchange and puts the old value back afterwards,
 * and turns a thrown CDataExchangeFailure into FALSE. Each DDX_ function first prepares its
 * control, so that Fail knows where to put the focus. DDX_Text writes doubles at 15 significant
 * digits and records the text and value on the widget; reading back, it parses the text and falls
 * back to that record only when the parser refuses the text.
 */
#include "platform/ddx.h"

#include "platform/cnumber.h"
#include "platform/commandids.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/stringtable.h"
#include "platform/wnd.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QVariant>
#include <cctype>
#include <cmath>

namespace {

// The exchange reads a field into a buffer of 32 characters.
constexpr int kFieldChars = 31;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The length of a decimal number in strtod's notation at p, or 0 when there is none.
std::size_t decimalNumberLength(const char *p)
{
    // Digits before and after the point are counted together, so ".5" and "5." are numbers but "."
    // or "-" alone give 0. Example: "-1.5e" gives 4, since an 'e' without exponent digits is left
    // out.
    const char *s = p;
    if (*s == '+' || *s == '-')
        ++s;
    std::size_t digits = 0;
    while (isDigit(*s)) {
        ++s;
        ++digits;
    }
    if (*s == '.') {
        ++s;
        while (isDigit(*s)) {
            ++s;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (*s == 'e' || *s == 'E') {
        const char *e = s + 1;
        if (*e == '+' || *e == '-')
            ++e;
        // The exponent is taken only with at least one digit, so in "1e+" the "e+" stays outside
        // the number and AfxParseDoubleField then refuses it as trailing text.
        if (isDigit(*e)) {
            while (isDigit(*e))
                ++e;
            s = e;
        }
    }
    return std::size_t(s - p);
}

// What the exchange last wrote into a number field: the text and the value it stands for.
// Some of the texts it writes do not read back as numbers ("inf", "nan", "-0", or a value
// just below the largest double that rounds above it at 15 digits); such a text, still
// unchanged, gives back the value it was written for.
constexpr char kWrittenText[] = "afxExchangeText";
constexpr char kWrittenValue[] = "afxExchangeValue";

// The record is kept as dynamic properties of the control's widget, so it lasts across exchanges
// until the next write replaces it.
void rememberWritten(CWnd *pCtrl, const std::string &text, double value)
{
    QWidget *widget = pCtrl->GetWidget();
    widget->setProperty(kWrittenText, QString::fromStdString(text));
    widget->setProperty(kWrittenValue, value);
}

bool readBackWritten(CWnd *pCtrl, const std::string &text, double *value)
{
    const QWidget *widget = pCtrl->GetWidget();
    const QVariant written = widget->property(kWrittenText);
    // Only the exact text last written counts; after any edit the text stands or falls by the
    // parser alone.
    if (!written.isValid() || written.toString().toStdString() != text)
        return false;
    *value = widget->property(kWrittenValue).toDouble();
    return true;
}

class NotifyLockout
{
public:
    // The previous lockout is saved and restored in the destructor, so an exchange nested inside
    // another gives the outer window's lockout back when it ends.
    NotifyLockout(HWND &lockout, HWND hWnd)
        : m_lockout(lockout)
        , m_saved(lockout)
    {
        m_lockout = hWnd;
    }
    ~NotifyLockout() { m_lockout = m_saved; }
    NotifyLockout(const NotifyLockout &) = delete;
    NotifyLockout &operator=(const NotifyLockout &) = delete;

private:
    HWND &m_lockout;
    HWND m_saved;
};

} // namespace

bool AfxParseDoubleField(const std::string &text, double *value)
{
    // Characters past the 31st are dropped before parsing: "1" followed by 40 zeros is read as
    // 1e30.
    const std::string field = text.substr(0, kFieldChars);
    std::size_t start = 0;
    while (start < field.size() && isBlank(field[start]))
        ++start;
    const std::size_t length = decimalNumberLength(field.c_str() + start);
    if (length == 0)
        return false;
    // Anything but blanks after the number refuses the whole field, e.g. "12abc" or "1e".
    for (std::size_t i = start + length; i < field.size(); ++i)
        if (!isBlank(field[i]))
            return false;
    const double result = StrToDoubleC(field.substr(start, length).c_str());
    // A zero from text that does not start with '0' is refused: "-0", ".0" and an underflow such
    // as "1e-400" all fail here.
    if (result == 0.0 && field[start] != '0')
        return false;
    // Any non-finite result from StrToDoubleC is refused as well.
    if (!std::isfinite(result))
        return false;
    *value = result;
    return true;
}

CDataExchange::CDataExchange(CWnd *pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate)
    , m_pDlgWnd(pDlgWnd)
{ }

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    // The last control is replaced only when the id is found, so after a missing id Fail still
    // goes to the control prepared before.
    CWnd *pCtrl = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    if (!pCtrl) {
        TRACE("Error: no data exchange control with ID %d.\n", nIDC);
        return nullptr;
    }
    m_hWndLastControl = pCtrl->m_hWnd;
    // Cleared here so that a failure after a check box does not try to select text;
    // PrepareEditCtrl sets it again.
    m_bEditLastControl = false;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND h = PrepareCtrl(nIDC);
    m_bEditLastControl = h != nullptr;
    return h;
}

void CDataExchange::Fail()
{
    if (CWnd *pCtrl = CWnd::FromHandle(m_hWndLastControl)) {
        pCtrl->SetFocus();
        if (m_bEditLastControl)
            if (auto *edit = qobject_cast<QLineEdit *>(pCtrl->GetWidget()))
                edit->selectAll();
    }
    throw CDataExchangeFailure {};
}

void DDX_Text(CDataExchange *pDX, int nIDC, double &value)
{
    // A missing control leaves the member unchanged and the exchange goes on.
    CWnd *pCtrl = CWnd::FromHandle(pDX->PrepareEditCtrl(nIDC));
    if (!pCtrl)
        return;
    if (!pDX->m_bSaveAndValidate) {
        // 15 digits can round the value: 1.0 / 3 is written as "0.333333333333333", and since that
        // text parses, reading it back gives the rounded value, not the record.
        const std::string text = AfxFormatString("%.*g", 15, value);
        pCtrl->SetWindowText(text.c_str());
        rememberWritten(pCtrl, text, value);
        return;
    }
    double parsed = 0.0;
    const std::string text = pCtrl->GetWindowTextString();
    // The record is used only when the parser refuses, e.g. "-0" or "inf" written earlier and left
    // unchanged.
    if (!AfxParseDoubleField(text, &parsed) && !readBackWritten(pCtrl, text, &parsed)) {
        AfxMessageBox(AfxLoadString(AFX_IDP_PARSE_REAL).c_str(), MB_OK | MB_ICONEXCLAMATION);
        // Fail throws, so the member is not assigned; members of fields before this one keep what
        // they were given.
        pDX->Fail();
    }
    value = parsed;
}

void DDX_Check(CDataExchange *pDX, int nIDC, int &value)
{
    CWnd *pCtrl = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    auto *box = pCtrl ? qobject_cast<QAbstractButton *>(pCtrl->GetWidget()) : nullptr;
    if (!box)
        return;
    if (pDX->m_bSaveAndValidate)
        value = box->isChecked() ? 1 : 0;
    else
        box->setChecked(value != 0);
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    NotifyLockout lockout(s_hWndLockoutNotify, m_hWnd);
    // Only CDataExchangeFailure is caught; any other exception leaves UpdateData.
    try {
        DoDataExchange(&dx);
    } catch (const CDataExchangeFailure &) {
        return FALSE;
    }
    return TRUE;
}
