/*
 * Turns accelerator resource tables into Qt shortcuts on a window's widget. Each entry maps
 * through qtKey and keySequence to a key sequence. Entries that map to none are traced and
 * skipped. Each remaining entry becomes a QShortcut whose activation sends WM_COMMAND with the
 * entry's command id to the window's handle.
 */
#include "platform/accelerators.h"

#include "platform/resources.h"
#include "platform/wnd.h"

#include <QShortcut>
#include <QWidget>

namespace {
// The Qt key of a virtual key, or 0 for a key the layer does not know.
int qtKey(WORD vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + (vk - 'A');
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + (vk - '0');
    // Covers F1 to F12. For example, VK_F6 is 0x75, five above VK_F1, so it maps to Qt::Key_F1 +
    // 5, which is Key_F6.
    if (vk >= VK_F1 && vk < VK_F1 + 12)
        return Qt::Key_F1 + (vk - VK_F1);
    switch (vk) {
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_INSERT:
        return Qt::Key_Insert;
    case VK_DELETE:
        return Qt::Key_Delete;
    default:
        return 0;
    }
}

QKeySequence keySequence(const ACCEL &accel)
{
    const int key = qtKey(accel.key);
    // An entry without FVIRTKEY, or with a key qtKey does not know, gives an empty sequence.
    if (!(accel.fVirt & FVIRTKEY) || key == 0)
        return {};
    Qt::KeyboardModifiers modifiers;
    if (accel.fVirt & FCONTROL)
        modifiers |= Qt::ControlModifier;
    if (accel.fVirt & FSHIFT)
        modifiers |= Qt::ShiftModifier;
    if (accel.fVirt & FALT)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}
} // namespace

BOOL AfxInstallAccelerators(UINT nIDResource, CWnd *pWnd)
{
    const ACCELTABLEDEF *table = AfxFindResource<ACCELTABLEDEF>(nIDResource);
    QWidget *widget = pWnd ? pWnd->GetWidget() : nullptr;
    if (!table || !widget)
        return FALSE;
    const HWND hWnd = pWnd->GetSafeHwnd();
    for (int i = 0; i < table->nEntries; ++i) {
        const ACCEL &accel = table->pEntries[i];
        const QKeySequence keys = keySequence(accel);
        if (keys.isEmpty()) {
            TRACE("Accelerator %d of resource %u has a key the layer does not know\n", i,
                nIDResource);
            continue;
        }
        auto *shortcut = new QShortcut(keys, widget);
        // The key works while the widget's top-level window is active, not only while the widget
        // has focus.
        shortcut->setContext(Qt::WindowShortcut);
        const UINT nID = accel.cmd;
        // The lambda holds the handle and the id by value, not pWnd.
        QObject::connect(shortcut, &QShortcut::activated, widget,
            [hWnd, nID] { ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(WORD(nID), 0), 0); });
    }
    return TRUE;
}
