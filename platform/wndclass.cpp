/*
 * Keeps a registry of window classes keyed by instance and lower-cased name, seeded on first use
 * with the predefined "edit" class under a null instance. Lookups try the given instance first,
 * then the null one, so a class the module registers hides a predefined class of the same name.
 * AfxRegisterClass copies the caller's class and its name strings into storage the registry owns.
 * AfxCreateWindow resolves the class, builds and links the window record, attaches the object and
 * sends WM_NCCREATE and then WM_CREATE. Only after both succeed does it apply the cursor, enabled
 * state, title and visibility to the widget.
 */
#include "platform/wndclass.h"

#include "platform/wnd.h"
#include "platform/wndwidget.h"

#include <QCursor>
#include <QWidget>
#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace wnd_detail {
HWND newWindowRecord();
}

namespace {

HCURSOR__ g_arrowCursor {Qt::ArrowCursor};
HCURSOR__ g_ibeamCursor {Qt::IBeamCursor};

// name and menuName own the strings that wc's lpszClassName and lpszMenuName point at, so those
// pointers stay valid as long as the entry lives.
struct RegisteredClass
{
    WNDCLASS wc;
    std::string name;
    std::string menuName;
    bool hasMenuName = false;
};

using ClassKey = std::pair<HINSTANCE, std::string>;

// Makes lookups ignore case: "Edit" and "EDIT" both become "edit". Null gives an empty string.
std::string lowered(const char *s)
{
    std::string out(s ? s : "");
    for (char &c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A pointer value of at most 0xFFFF is an integer id packed by MAKEINTRESOURCE, not text. It must
// never be read as a string.
bool isIntResource(LPCTSTR name)
{
    return std::uintptr_t(name) <= 0xFFFF;
}

std::map<ClassKey, std::unique_ptr<RegisteredClass>> &classes()
{
    // The lambda runs once, on the first call, so the predefined classes exist before any lookup
    // or registration.
    static std::map<ClassKey, std::unique_ptr<RegisteredClass>> registry = [] {
        std::map<ClassKey, std::unique_ptr<RegisteredClass>> predefined;
        // The edit control's attributes; its behaviour is the widget's, so the procedure is
        // the default one.
        auto edit = std::make_unique<RegisteredClass>();
        edit->name = "Edit";
        edit->wc.style = CS_DBLCLKS | CS_PARENTDC;
        edit->wc.lpfnWndProc = &::DefWindowProc;
        edit->wc.cbWndExtra = 6;
        edit->wc.hCursor = &g_ibeamCursor;
        edit->wc.lpszClassName = edit->name.c_str();
        predefined.emplace(ClassKey {nullptr, "edit"}, std::move(edit));
        return predefined;
    }();
    return registry;
}

const RegisteredClass *findClass(HINSTANCE hInstance, LPCTSTR name)
{
    // Integer names (atoms) never match, because the registry holds only string names.
    if (!name || isIntResource(name))
        return nullptr;
    auto &registry = classes();
    auto it = registry.find({hInstance, lowered(name)});
    if (it == registry.end())
        it = registry.find({nullptr, lowered(name)});
    return it == registry.end() ? nullptr : it->second.get();
}

} // namespace

HINSTANCE AfxGetInstanceHandle()
{
    // The address of a function-local static is a unique, non-null handle that stays the same for
    // the whole run.
    static char moduleInstance;
    return &moduleInstance;
}

BOOL GetClassInfo(HINSTANCE hInstance, LPCTSTR lpszClassName, LPWNDCLASS lpWndClass)
{
    const RegisteredClass *cls = findClass(hInstance, lpszClassName);
    if (!cls || !lpWndClass)
        return FALSE;
    *lpWndClass = cls->wc;
    return TRUE;
}

BOOL AfxRegisterClass(WNDCLASS *lpWndClass)
{
    if (!lpWndClass || !lpWndClass->lpszClassName || isIntResource(lpWndClass->lpszClassName)) {
        TRACE("Can't register window class: no class name.\n");
        return FALSE;
    }
    ClassKey key {lpWndClass->hInstance, lowered(lpWndClass->lpszClassName)};
    auto &registry = classes();
    // A name is refused only within the same instance. Registering "edit" under a null instance
    // fails because the predefined class holds that key.
    if (registry.count(key)) {
        TRACE("Can't register window class named %s\n", lpWndClass->lpszClassName);
        return FALSE;
    }
    auto cls = std::make_unique<RegisteredClass>();
    cls->wc = *lpWndClass;
    cls->name = lpWndClass->lpszClassName;
    // Points the copy at the owned string, so the caller's buffer may go away after the call.
    cls->wc.lpszClassName = cls->name.c_str();
    if (lpWndClass->lpszMenuName && !isIntResource(lpWndClass->lpszMenuName)) {
        cls->menuName = lpWndClass->lpszMenuName;
        cls->wc.lpszMenuName = cls->menuName.c_str();
    }
    registry.emplace(std::move(key), std::move(cls));
    return TRUE;
}

HCURSOR AfxLoadStandardCursor(LPCTSTR lpszCursorName)
{
    // Compares pointer values, not text, so only the IDC_ARROW id itself matches.
    return lpszCursorName == IDC_ARROW ? &g_arrowCursor : nullptr;
}

HWND AfxCreateWindow(CREATESTRUCT &cs, CWnd *pWndInit, QWidget *widget)
{
    WNDPROC classProc = &::DefWindowProc;
    HCURSOR cursor = nullptr;
    std::string className;
    if (cs.lpszClass) {
        const RegisteredClass *cls = findClass(cs.hInstance, cs.lpszClass);
        if (!cls) {
            TRACE("Window class %s is not registered.\n",
                isIntResource(cs.lpszClass) ? "(atom)" : cs.lpszClass);
            return nullptr;
        }
        classProc = cls->wc.lpfnWndProc ? cls->wc.lpfnWndProc : &::DefWindowProc;
        cursor = cls->wc.hCursor;
        className = cls->name;
    }

    HWND h = wnd_detail::newWindowRecord();
    h->proc = classProc;
    h->className = className;
    h->text = cs.lpszName ? cs.lpszName : "";
    h->style = DWORD(cs.style);
    // With x = 10 and cx = 100, left is 10 and right is 110. If x or cx is CW_USEDEFAULT, right
    // stays CW_USEDEFAULT, and bottom follows the same rule.
    h->rcCreate = RECT {cs.x, cs.y, cs.x == CW_USEDEFAULT ? CW_USEDEFAULT : cs.x + cs.cx,
        cs.y == CW_USEDEFAULT ? CW_USEDEFAULT : cs.y + cs.cy};
    if (cs.cx == CW_USEDEFAULT)
        h->rcCreate.right = CW_USEDEFAULT;
    if (cs.cy == CW_USEDEFAULT)
        h->rcCreate.bottom = CW_USEDEFAULT;
    // A parent handle that is not a live window makes a child without a parent or a pop-up without
    // an owner.
    HWND relative = IsWindow(cs.hwndParent) ? cs.hwndParent : nullptr;
    if (h->style & WS_CHILD) {
        h->parent = relative;
        h->id = UINT(reinterpret_cast<std::uintptr_t>(cs.hMenu));
        if (relative)
            relative->children.push_back(h);
    } else {
        h->owner = relative;
        if (relative)
            relative->owned.push_back(h);
    }
    if (widget)
        AfxSetWindowWidget(h, widget);
    if (pWndInit) {
        pWndInit->Attach(h);
        // A null m_pfnSuper already means default processing, so only a class's own procedure is
        // kept as the superclass procedure.
        if (classProc != &AfxWndProc && classProc != &::DefWindowProc)
            pWndInit->m_pfnSuper = classProc;
        h->proc = &AfxWndProc;
    }

    if (!::SendMessage(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        ::DestroyWindow(h);
        return nullptr;
    }
    // A handler can destroy the window during the message, so the handle is checked again before
    // it is used.
    if (!IsWindow(h))
        return nullptr;
    if (::SendMessage(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        ::DestroyWindow(h);
        return nullptr;
    }
    if (!IsWindow(h))
        return nullptr;

    QWidget *shown = AfxGetWindowWidget(h);
    if (cursor)
        shown->setCursor(QCursor(Qt::CursorShape(cursor->shape)));
    shown->setEnabled(!(h->style & WS_DISABLED));
    // Only a top-level widget shows a title.
    if (!h->text.empty() && shown->isWindow())
        shown->setWindowTitle(QString::fromStdString(h->text));
    shown->setVisible((h->style & WS_VISIBLE) != 0);
    return h;
}
