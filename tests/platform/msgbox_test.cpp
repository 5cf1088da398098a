#include "platform/msgbox.h"
#include "support/msgbox_answer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(MessageBox, ScopedAnswerSeesTextsAndTypesAndRestoresThePreviousHandler)
{
    ScopedMessageBoxAnswer outer(IDNO);
    {
        ScopedMessageBoxAnswer inner(IDYES);
        EXPECT_EQ(AfxMessageBox("Save?", MB_YESNOCANCEL | MB_ICONQUESTION), IDYES);
        ASSERT_EQ(inner.boxes().size(), 1u);
        EXPECT_EQ(inner.boxes()[0].type, MB_YESNOCANCEL | MB_ICONQUESTION);
    }
    EXPECT_EQ(AfxMessageBox("Please enter a number."), IDNO);
    EXPECT_EQ(outer.texts(), std::vector<std::string> {"Please enter a number."});
}

TEST(MessageBox, UnexpectedBoxInATestFailsItInsteadOfWaiting)
{
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(
        answer = AfxMessageBox("Save?", MB_YESNOCANCEL), "unexpected message box: Save?");
    EXPECT_EQ(answer, IDCANCEL);
}

// The real box: its buttons and their answers, closed by a click as a user would.
int answerRealBox(
    const char *text, UINT type, QMessageBox::StandardButton click, QString *shownText)
{
    AfxMessageBoxHandler previous = AfxSetMessageBoxHandler(nullptr);
    QTimer::singleShot(0, [click, shownText] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        *shownText = box->text();
        box->button(click)->click();
    });
    const int answer = AfxMessageBox(text, type);
    AfxSetMessageBoxHandler(previous);
    return answer;
}

TEST(MessageBox, RealBoxMapsItsButtonsToTheAnswers)
{
    struct
    {
        UINT type;
        QMessageBox::StandardButton click;
        int answer;
    } const cases[] = {
        {MB_OK, QMessageBox::Ok, IDOK},
        {MB_YESNOCANCEL, QMessageBox::Yes, IDYES},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION, QMessageBox::No, IDNO},
        {MB_YESNOCANCEL, QMessageBox::Cancel, IDCANCEL},
    };
    for (const auto &c : cases) {
        QString shown;
        EXPECT_EQ(answerRealBox("Question", c.type, c.click, &shown), c.answer);
        EXPECT_EQ(shown, QStringLiteral("Question"));
    }
}

// The box stands over the active window. That window may be on its way out: hidden and
// awaiting deletion (a dialog just ended), or deleted while the box is up. Neither may take
// the box with it; a box gone that way answers as Esc does.
TEST(MessageBox, ActiveWindowThatGoesAwayDoesNotTakeTheBoxWithIt)
{
    auto *ending = new QWidget;
    ending->show();
    QApplication::setActiveWindow(ending);
    ASSERT_TRUE(QTest::qWaitForWindowActive(ending));
    ending->hide();
    ending->deleteLater(); // deleted by the box's own event loop
    QString shown;
    EXPECT_EQ(answerRealBox("Hidden owner", MB_YESNOCANCEL, QMessageBox::No, &shown), IDNO);
    EXPECT_EQ(shown, QStringLiteral("Hidden owner"));

    for (const UINT type : {MB_OK, MB_YESNOCANCEL}) {
        SCOPED_TRACE(type);
        QPointer<QWidget> owner = new QWidget;
        owner->show();
        QApplication::setActiveWindow(owner);
        ASSERT_TRUE(QTest::qWaitForWindowActive(owner));
        AfxMessageBoxHandler previous = AfxSetMessageBoxHandler(nullptr);
        QTimer::singleShot(0, [owner] { delete owner.data(); });
        const int answer = AfxMessageBox("Owner deleted", type);
        AfxSetMessageBoxHandler(previous);
        EXPECT_EQ(answer, type == MB_OK ? IDOK : IDCANCEL);
    }
}

} // namespace
