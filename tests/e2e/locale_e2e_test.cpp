// The real program in a comma-decimal locale: every number it shows, reads and prints keeps
// the period, exactly as in the "C" locale.
#include "real_program.h"
#include "support/pixel_difference.h"
#include "support/print_readback.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kGerman = QStringLiteral("de_DE.UTF-8");

bool LocaleInstalled(const QString &name)
{
    const QString wanted = name.toLower().remove(QLatin1Char('-'));
    const QStringList all = Output(QStringLiteral("locale"), {QStringLiteral("-a")})
                                .toLower()
                                .split(QLatin1Char('\n'));
    return all.contains(wanted);
}

struct RoadResult
{
    QString reactionOrder; // the field's text after the keystroke
    QString rateConstant;
    bool messageShown = false;
    QImage frame; // the frame once the dialog is hidden again
};

class CommaLocaleRoad : public RealProgram
{
protected:
    // Opens the "Parameters" dialog, types 5 after the "1" of Reaction Order, reads the
    // current line's first two fields through the clipboard, hides the dialog with Esc and
    // takes a picture of the frame, whose panes and plot show the new N.
    RoadResult TypeIntoReactionOrder(const QString &lang)
    {
        RoadResult run;
        Start({}, LocaleEnvironment(lang));
        const QString frame = WaitForWindow(QStringLiteral("Untitled - Velkonar"));
        EXPECT_FALSE(frame.isEmpty()) << "no main window";
        if (frame.isEmpty())
            return run;
        // The pointer rests outside the frame, so that no button is hovered in the picture.
        Output(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("1270"), QStringLiteral("1010")});
        Keys(frame, {QStringLiteral("alt+v")});
        EXPECT_TRUE(WaitFor(MenuIsOpen)) << "no View menu";
        Keys({}, {QStringLiteral("Return")});
        const QString dialog = WaitForWindow(QStringLiteral("Parameters"));
        EXPECT_FALSE(dialog.isEmpty()) << "View > Parameter Box shows no dialog";
        if (dialog.isEmpty())
            return run;
        Keys(dialog, {QStringLiteral("End"), QStringLiteral("5")});
        Keys(dialog, {QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
        run.reactionOrder = ClipboardOnceItIs(QStringLiteral("15"));
        Keys(dialog, {QStringLiteral("Tab"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
        run.rateConstant = ClipboardOnceItIs(QStringLiteral("0.05"));
        run.messageShown = !ViewableWindow(QStringLiteral("Velkonar")).isEmpty();
        Keys(dialog, {QStringLiteral("Escape")});
        run.frame = SettledScreenshot(frame);
        Stop();
        return run;
    }
};

// Under a comma locale the fields used to show "0,05", which the exchange then refused: the
// keystroke brought "Please enter a number." and N stayed 1.
TEST_F(CommaLocaleRoad, FieldsPanesAndPlotKeepThePeriod)
{
    ASSERT_TRUE(LocaleInstalled(kGerman)) << "scripts/setup generates " << kGerman.toStdString();
    const RoadResult german = TypeIntoReactionOrder(kGerman);
    EXPECT_EQ(german.reactionOrder, QStringLiteral("15"));
    EXPECT_EQ(german.rateConstant, QStringLiteral("0.05"));
    EXPECT_FALSE(german.messageShown) << "a message box stands over the dialog";

    // The frame with its panes ("N= 15", "k= 0.05"), axis labels and parameter table looks
    // exactly as it does in the C locale.
    const RoadResult plain = TypeIntoReactionOrder(QStringLiteral("C.UTF-8"));
    EXPECT_EQ(plain.reactionOrder, QStringLiteral("15"));
    ASSERT_FALSE(german.frame.isNull());
    ASSERT_FALSE(plain.frame.isNull());
    ASSERT_EQ(german.frame.size(), plain.frame.size());
    EXPECT_EQ(CountDifferingPixels(plain.frame, german.frame), 0)
        << "pixels that differ from the C locale's frame";
}

// The printed page writes its numbers with the period too.
TEST_F(CommaLocaleRoad, PrintedPageKeepsThePeriod)
{
    SKIP_PRINTING_IF(print_readback::ServerMissing());
    ASSERT_TRUE(LocaleInstalled(kGerman)) << "scripts/setup generates " << kGerman.toStdString();
    const QString file = DataFile(QStringLiteral("comma"));
    const QString pdf = print_readback::PdfFor(QFileInfo(file).fileName());
    QFile::remove(pdf);

    Start({QStringLiteral("-p"), file}, LocaleEnvironment(kGerman));
    ASSERT_TRUE(EndsWithin(30000)) << "the program did not end after printing";
    ASSERT_TRUE(print_readback::WaitForPdf(pdf)) << pdf.toStdString();
    const auto words = print_readback::Words(pdf);
    for (const char *number : {"0.5", "1.0", "0.05"}) {
        SCOPED_TRACE(number);
        EXPECT_NE(print_readback::Find(words, QLatin1String(number)), nullptr);
    }
    for (const print_readback::PdfWord &word : words)
        EXPECT_FALSE(word.text.contains(QLatin1Char(','))) << word.text.toStdString();
}

} // namespace
