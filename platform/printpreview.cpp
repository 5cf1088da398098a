/*
 * Shows a print preview as a pane laid over the view's widget, holding the job's CPrintInfo. Show
 * builds the pane, hides the frame's toolbars and menu, and gives the preview focus;
 * QPrintPreviewWidget then calls RenderPages, which runs the view's begin, page and end printing
 * steps on a CDC over the printable area. Toolbar actions and shortcuts page through or close the
 * pane; Close restores the bars, drops a one-job output file from the application's settings and
 * deletes the pane later. Of finds a live pane among the view's direct children.
 */
#include "platform/printpreview.h"

#include "platform/commandids.h"
#include "platform/dc.h"
#include "platform/frame.h"
#include "platform/printersettings.h"
#include "platform/printinfo.h"
#include "platform/view.h"
#include "platform/winapp.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

bool PrintPreviewPane::Show(CView *pView, CFrameWnd *pFrame, std::unique_ptr<CPrintInfo> pInfo)
{
    QWidget *viewWidget = pView ? pView->GetWidget() : nullptr;
    QWidget *frameWidget = pFrame ? pFrame->GetWidget() : nullptr;
    // Without a view widget, a frame widget or a printer prepared in the job there is nothing to
    // preview on, and no pane is made.
    if (!viewWidget || !frameWidget || !pInfo || !pInfo->GetPrinter())
        return false;
    // The pane's parent is the view's widget, which owns and deletes it; the job info moves into
    // it.
    auto *pane = new PrintPreviewPane(pView, frameWidget, std::move(pInfo));
    pane->HideFrameBars();
    pane->show();
    pane->raise();
    // The preview takes the keyboard at once, also when another window of the application (a
    // modeless dialog) had it: Page Down, Page Up and Esc work without a click into it.
    frameWidget->activateWindow();
    pane->m_pPreview->setFocus(Qt::OtherFocusReason);
    return true;
}

PrintPreviewPane *PrintPreviewPane::Of(const CView *pView)
{
    QWidget *viewWidget = pView ? pView->GetWidget() : nullptr;
    if (!viewWidget)
        return nullptr;
    // Panes already closing stay children until their deferred deletion, so they are skipped;
    // right after Close the view counts as not previewing.
    for (auto *pane :
        viewWidget->findChildren<PrintPreviewPane *>(QString(), Qt::FindDirectChildrenOnly))
        if (!pane->m_bClosing)
            return pane;
    return nullptr;
}

// The pane lies over the whole view and follows its size.
PrintPreviewPane::PrintPreviewPane(
    CView *pView, QWidget *pFrameWidget, std::unique_ptr<CPrintInfo> pInfo)
    : QWidget(pView->GetWidget())
    , m_pView(pView)
    , m_pFrameWidget(pFrameWidget)
    , m_pInfo(std::move(pInfo))
{
    // Filled so the view drawn under the pane does not show through.
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *toolBar = new QToolBar(this);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(toolBar->addAction(QStringLiteral("&Print...")), &QAction::triggered, this,
        &PrintPreviewPane::Print);
    m_pNext = toolBar->addAction(QStringLiteral("&Next Page"));
    connect(m_pNext, &QAction::triggered, this, &PrintPreviewPane::NextPage);
    m_pPrev = toolBar->addAction(QStringLiteral("Pre&v Page"));
    connect(m_pPrev, &QAction::triggered, this, &PrintPreviewPane::PrevPage);
    connect(toolBar->addAction(QStringLiteral("&Close")), &QAction::triggered, this,
        &PrintPreviewPane::Close);
    layout->addWidget(toolBar);

    m_pPreview = new QPrintPreviewWidget(m_pInfo->GetPrinter(), this);
    m_pPreview->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_pPreview->setZoomMode(QPrintPreviewWidget::FitInView);
    // Each request from the preview widget runs the whole job again through RenderPages.
    connect(m_pPreview, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewPane::RenderPages);
    connect(
        m_pPreview, &QPrintPreviewWidget::previewChanged, this, &PrintPreviewPane::UpdateActions);
    layout->addWidget(m_pPreview, 1);

    const struct
    {
        Qt::Key key;
        void (PrintPreviewPane::*action)();
    } keys[] = {{Qt::Key_PageDown, &PrintPreviewPane::NextPage},
        {Qt::Key_PageUp, &PrintPreviewPane::PrevPage}, {Qt::Key_Escape, &PrintPreviewPane::Close}};
    for (const auto &k : keys) {
        auto *shortcut = new QShortcut(QKeySequence(k.key), this);
        // The keys act only while focus is in the pane or its children.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, k.action);
    }

    QWidget *viewWidget = pView->GetWidget();
    setGeometry(viewWidget->rect());
    // Watches the view's widget so the pane can follow its resizes.
    viewWidget->installEventFilter(this);
}

// Gone with the view's window, or after Close: nothing of the frame is touched here, as the
// frame may be on its way out too.
PrintPreviewPane::~PrintPreviewPane() = default;

bool PrintPreviewPane::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == parentWidget())
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

// Each rendering is one pass of the job: begin, the pages, end.
void PrintPreviewPane::RenderPages(QPrinter *printer)
{
    QPainter painter(printer);
    // A painter that could not begin on the printer yields no pages.
    if (!painter.isActive())
        return;
    CDC dc(&painter, AfxPrintableSurface(painter, *printer), true);
    m_pView->OnBeginPrinting(&dc, m_pInfo.get());
    m_pView->PrintPages(&dc, m_pInfo.get());
    m_pView->OnEndPrinting(&dc, m_pInfo.get());
}

void PrintPreviewPane::UpdateActions()
{
    const int page = m_pPreview->currentPage();
    // For example page 3 of 3 disables Next and leaves Prev on; page 1 of 1 disables both.
    m_pNext->setEnabled(page < m_pPreview->pageCount());
    m_pPrev->setEnabled(page > 1);
}

void PrintPreviewPane::NextPage()
{
    m_pPreview->setCurrentPage(m_pPreview->currentPage() + 1);
    UpdateActions();
}

void PrintPreviewPane::PrevPage()
{
    m_pPreview->setCurrentPage(m_pPreview->currentPage() - 1);
    UpdateActions();
}

void PrintPreviewPane::Close()
{
    // A second call, say Esc after the toolbar's Close, does nothing.
    if (m_bClosing)
        return;
    m_bClosing = true;
    RestoreFrameBars();
    if (CWinApp *pApp = AfxGetApp())
        pApp->GetPrinterSettings().EndJobOn(m_pInfo->GetPrinter());
    hide();
    m_pView->SetFocus();
    // The pane may be inside one of its own slots.
    deleteLater();
}

void PrintPreviewPane::Print()
{
    // Taken before Close so the print command still has its view.
    CView *pView = m_pView;
    Close();
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(ID_FILE_PRINT), 0), 0);
}

// The frame shows the preview's toolbar in place of its own bars and menu; the status bar
// stays.
void PrintPreviewPane::HideFrameBars()
{
    auto *window = qobject_cast<QMainWindow *>(m_pFrameWidget.data());
    if (!window)
        return;
    std::vector<QWidget *> bars;
    for (QToolBar *bar : window->findChildren<QToolBar *>(QString(), Qt::FindDirectChildrenOnly))
        bars.push_back(bar);
    if (window->menuWidget())
        bars.push_back(window->menuWidget());
    for (QWidget *bar : bars) {
        // Bars the user had hidden are not recorded, so restoring does not show them.
        if (!bar->isHidden()) {
            m_hiddenBars.emplace_back(bar);
            bar->hide();
        }
    }
}

void PrintPreviewPane::RestoreFrameBars()
{
    // Bars deleted meanwhile are null through QPointer and skipped.
    for (const QPointer<QWidget> &bar : m_hiddenBars)
        if (bar)
            bar->show();
    m_hiddenBars.clear();
}
