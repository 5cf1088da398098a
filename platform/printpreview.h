#pragma once
// Print preview in place of the view: a pane over the view's window with its own toolbar
// ("&Print...", "&Next Page", "Pre&v Page", "&Close") and keys (Page Down, Page Up, Esc to
// close) around a QPrintPreviewWidget, which draws the pages through the view's own page
// loop on a preview printer that reports IsPrinting. While the pane shows, the frame's
// toolbars and menu bar are hidden; closing the pane brings them and the view back.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class CFrameWnd;
class CPrintInfo;
class CView;
class QPrinter;
class QPrintPreviewWidget;
class QAction;

class PrintPreviewPane : public QWidget
{
    Q_OBJECT
public:
    // Shows the preview of the prepared job over the view; false when it cannot be shown.
    static bool Show(CView *pView, CFrameWnd *pFrame, std::unique_ptr<CPrintInfo> pInfo);
    // The preview pane over the view, or null.
    static PrintPreviewPane *Of(const CView *pView);
    static bool IsShownIn(const CView *pView) { return Of(pView) != nullptr; }
    ~PrintPreviewPane() override;

    QPrintPreviewWidget *PreviewWidget() const { return m_pPreview; }
    void NextPage();
    void PrevPage();
    // Ends the preview; the pane goes once control is back in the event loop.
    void Close();
    // Ends the preview and prints the view with the Print dialog.
    void Print();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PrintPreviewPane(CView *pView, QWidget *pFrameWidget, std::unique_ptr<CPrintInfo> pInfo);
    void RenderPages(QPrinter *printer);
    void HideFrameBars();
    void RestoreFrameBars();
    void UpdateActions();

    CView *m_pView;
    QPointer<QWidget> m_pFrameWidget;
    std::unique_ptr<CPrintInfo> m_pInfo;
    QPrintPreviewWidget *m_pPreview = nullptr;
    QAction *m_pNext = nullptr;
    QAction *m_pPrev = nullptr;
    std::vector<QPointer<QWidget>> m_hiddenBars;
    bool m_bClosing = false;
};
