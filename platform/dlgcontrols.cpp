#include "platform/dlgcontrols_p.h"

#include "platform/bitmap.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cstring>
#include <strings.h>

namespace {

bool classIs(const DLGITEMTEMPLATE &item, const char *name)
{
    return item.lpszClass && strcasecmp(item.lpszClass, name) == 0;
}

QString textOf(const DLGITEMTEMPLATE &item)
{
    return QString::fromUtf8(item.lpszText ? item.lpszText : "");
}

QPixmap pictureOf(const DLGITEMTEMPLATE &item)
{
    if ((item.style & SS_TYPEMASK) == SS_BITMAP) {
        CBitmap bitmap;
        bitmap.LoadBitmap(item.nImageID);
        return bitmap.pixmap();
    }
    return QPixmap(QStringLiteral(":/res/icons/%1.xpm").arg(item.nImageID));
}

// A widget may outlive its window for a moment (it is deleted later); it then tells nobody.
void notifyParent(HWND hCtrl, const QWidget *sender, UINT code)
{
    if (IsWindow(hCtrl) && hCtrl->widget == sender && hCtrl->parent)
        ::SendMessage(hCtrl->parent, WM_COMMAND, MAKEWPARAM(WORD(hCtrl->id), WORD(code)),
            reinterpret_cast<LPARAM>(hCtrl));
}

// The fonts that stand in for the templates' fonts are wider than those the templates were
// laid out for, so a label one line high could wrap its last words onto a line that does not
// show. Such a label keeps its one line and grows to its text's width instead.
void keepOneLineTextInSight(QLabel *label)
{
    const QFontMetrics metrics(label->font());
    if (label->height() >= 2 * metrics.height())
        return;
    label->setWordWrap(false);
    const int needed = metrics.horizontalAdvance(label->text()) + 2 * label->margin()
        + 2 * label->frameWidth() + std::max(label->indent(), 0);
    if (needed > label->width())
        label->resize(needed, label->height());
}

} // namespace

bool AfxIsGroupBox(const DLGITEMTEMPLATE &item)
{
    return classIs(item, "button") && (item.style & BS_TYPEMASK) == BS_GROUPBOX;
}

bool AfxIsDefaultButton(const DLGITEMTEMPLATE &item)
{
    return classIs(item, "button") && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

bool AfxTakesFocus(const DLGITEMTEMPLATE &item)
{
    return !classIs(item, "static") && !AfxIsGroupBox(item);
}

QWidget *AfxMakeControlWidget(const DLGITEMTEMPLATE &item)
{
    if (classIs(item, "button")) {
        switch (item.style & BS_TYPEMASK) {
        case BS_AUTOCHECKBOX:
            return new QCheckBox(textOf(item));
        case BS_GROUPBOX:
            return new QGroupBox(textOf(item));
        default: {
            auto *button = new QPushButton(textOf(item));
            // Enter is the dialog's business, not the button's.
            button->setAutoDefault(false);
            return button;
        }
        }
    }
    if (classIs(item, "edit")) {
        auto *edit = new QLineEdit(textOf(item));
        edit->setFrame((item.style & WS_BORDER) != 0);
        return edit;
    }
    if (classIs(item, "static")) {
        auto *label = new QLabel;
        const DWORD kind = item.style & SS_TYPEMASK;
        if (kind == SS_BITMAP || kind == SS_ICON) {
            label->setPixmap(pictureOf(item));
        } else {
            label->setTextFormat(Qt::PlainText);
            label->setText(textOf(item));
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        return label;
    }
    return nullptr;
}

void AfxConnectControl(HWND hCtrl)
{
    QWidget *w = hCtrl->widget;
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        QObject::connect(
            button, &QAbstractButton::clicked, [hCtrl, w] { notifyParent(hCtrl, w, BN_CLICKED); });
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        QObject::connect(
            edit, &QLineEdit::textChanged, [hCtrl, w] { notifyParent(hCtrl, w, EN_CHANGE); });
    } else if (auto *label = qobject_cast<QLabel *>(w)) {
        // A picture shows at its own size, whatever the template says.
        if (!label->pixmap().isNull())
            label->resize(label->pixmap().size());
        else
            keepOneLineTextInSight(label);
    }
}
