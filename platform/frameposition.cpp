#include "platform/frameposition.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace {

// Qt puts a window's inner area at the position it was moved to (its size hints ask the
// window manager for static gravity), so the frame would start above and left of the
// position by the title bar and the border. Given again as the frame's position just before
// the window is first mapped, the position comes with north-west gravity, and the window
// manager puts the frame's corner there. Once the window manager has placed the window (or
// the window hides before it did), the window goes back to Qt's own static gravity, which
// keeps it where it then is, or where the user moves it, through later hides and shows.
class FramePositionOnFirstShow : public QObject
{
public:
    FramePositionOnFirstShow(QWidget *pWindow, QPoint position)
        : QObject(pWindow)
        , m_position(position)
    {
        pWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object != parent())
            return false;
        auto *widget = static_cast<QWidget *>(object);
        QWindow *window = widget->windowHandle();
        if (!window)
            return false;
        if (!m_bShown && event->type() == QEvent::Show) {
            // The show event comes after the native window exists and before it is mapped.
            // The window takes the widget's size first, so that showing it sets no other
            // geometry, which would give the gravity back to the inner area.
            m_bShown = true;
            window->resize(widget->size());
            window->setFramePosition(m_position);
        } else if (m_bShown && (event->type() == QEvent::Move || event->type() == QEvent::Hide)) {
            // A resize to its own size moves nothing; it only measures the position from the
            // inner area again.
            window->resize(window->size());
            object->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QPoint m_position;
    bool m_bShown = false;
};

} // namespace

void AfxPlaceFrameAt(QWidget *pWindow, QPoint position)
{
    if (!pWindow || !pWindow->isWindow())
        return;
    pWindow->move(position);
    if (!pWindow->isVisible())
        new FramePositionOnFirstShow(pWindow, position);
}
