// SPDX-License-Identifier: MIT
// The About window: its content and look, the keys that close it, fresh
// windows at each opening and the two links. Links go through the real
// launch path into a UrlRecorder.
#include "controls/FormStyle.h"
#include "windows/frmAbout.h"
#include "controls/LinkLabel.h"
#include "controls/Twips.h"
#include "UrlRecorder.h"
#include "WidgetHelpers.h"
#include "TestMain.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Builds the forum address from the host macro set at build time, so the expected caption and the
// recorded address share one source instead of a literal in each test.
QString forumHome() { return QStringLiteral("https://") + QLatin1String(RURUDEZ_FORUM_HOST); }
// The fully branded page is on the help host, not the forum host; lblCoBrand must open exactly
// this address, since the recorder's list is compared against it entry by entry.
QString fullBrandPage() { return QStringLiteral("https://") + QLatin1String(RURUDEZ_HELP_HOST) + QStringLiteral("/fully-branded.html"); }

// Verdana, or where it is not installed the face that stands in for it.
QString verdanaFamily()
{
    // An installed Verdana wins, so on such a machine the tests expect that exact family name.
    if (QFontDatabase::hasFamily(QStringLiteral("Verdana")))
        return QStringLiteral("Verdana");
    // Otherwise the expected family is whatever FormStyle::verdana gives at 8.25 points, so the
    // font checks still hold where the face is missing.
    return FormStyle::verdana(8.25).family();
}

// Lilac is the expected text colour of the title and the two link captions, cyan that of the two
// descriptive texts, as set per row in controls_data.
const QColor lilac(0xB4, 0x77, 0xC6);
const QColor cyan(0x00, 0xFF, 0xFF);

// Runs the About window's modal loop through frmAbout::ShowModal and plays
// `step` on the window once it is up. Once the step's events have all been
// handled, a window still open is noted and closed, so that a fault fails
// the test instead of hanging it; the fields tell what happened.
struct ModalRun {
    // Set just before the step is played; false after run returns means the window never became
    // the visible active modal widget within the polling budget.
    bool stepRan = false;
    // The closing tests expect false here, while the key and link tests expect true, which shows
    // ModalRun itself had to close the window.
    bool stillOpenAfterStep = false;
    // QPointer is cleared by Qt when the window is destroyed, so isNull afterwards shows that
    // closing also deleted the window.
    QPointer<frmAbout> window;
    // Captured as soon as the window appears, before the step can close or delete it.
    QWidget* parentSeen = nullptr;
    bool modalSeen = false;

    // The step runs inside the modal loop that ShowModal starts, and run returns only once that
    // loop has ended.
    void run(QWidget* parent, const std::function<void(frmAbout*)>& step)
    {
        // The timer is set up before ShowModal because ShowModal blocks in its own loop; its
        // timeouts, delivered by that loop, are the only way back into test code.
        QTimer poll;
        poll.setInterval(10);
        int polls = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            // The cast yields null for no modal widget or for any other modal window, so only the
            // About window ends the polling.
            auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            // A window can already be the active modal widget before it is visible, so polling
            // goes on until both hold.
            if (!about || !about->isVisible()) {
                // 500 polls at 10 ms each give the window about five seconds to come up before
                // polling stops.
                if (++polls > 500)
                    poll.stop(); // it never came up: stepRan stays false
                return;
            }
            // Polling stops before the step runs, because the step and the event processing below
            // can deliver timer events again and would otherwise re-enter this lambda.
            poll.stop();
            // Stored in the QPointer, so if the step deletes the window the field reads null
            // rather than holding a dangling address.
            window = about;
            parentSeen = about->parentWidget();
            modalSeen = about->isModal();
            stepRan = true;
            step(about);
            // Whatever the key or click set off, posted or not, is over now.
            QCoreApplication::sendPostedEvents();
            // Posted events go out first, then processEvents handles anything they queue in turn,
            // so a close set off by a key or click is complete before visibility is checked.
            QCoreApplication::processEvents();
            // The window may already have been deleted by the step; the QPointer check avoids
            // touching a destroyed dialog.
            if (window && window->isVisible()) {
                stillOpenAfterStep = true;
                // Rejecting ends ShowModal's loop, so run returns and the test fails on its
                // assertions instead of hanging.
                window->reject();
            }
        });
        poll.start();
        frmAbout::ShowModal(parent);
    }
};

} // namespace

// Each private slot is run by QtTest as a test; a slot ending in _data supplies the rows for the
// slot of the same name.
class tst_frmAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void window();
    void drawnAtTheRunsScale();
    void controls_data();
    void controls();
    void textsFitTheWindow();
    void picIconMatchesPixelDensity();
    void whiteLineAcrossTheWidth();
    void okIsDefaultCancelAndFocused();
    void closingWays_data();
    void closingWays();
    void otherKeysLeaveItOpen();
    void linksOpenTheirPageAndLeaveItOpen_data();
    void linksOpenTheirPageAndLeaveItOpen();
    void homePageCaptionNamesTheAddressItOpens();
    void linkOpensOnAReleaseOverIt_data();
    void linkOpensOnAReleaseOverIt();
    void eachOpeningIsFresh();
    void pointingHandOnLinksOnly();
};

void tst_frmAbout::initTestCase()
{
    // Runs once before every other test, so both the window's fonts and verdanaFamily resolve
    // against the same registered fonts.
    FormStyle::registerFonts();
}

void tst_frmAbout::window()
{
    // Built directly rather than through ShowModal, which is enough for checking static
    // properties.
    frmAbout about;
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.windowTitle(), QStringLiteral("Rurudez v1.0"));

    // 5475 x 2940 twips, fixed.
    QCOMPARE(about.minimumSize(), QSize(365, 196));
    // Equal minimum and maximum sizes make the window fixed; at 15 twips per pixel (1440 per inch,
    // 96 pixels per inch), 5475/15 = 365 and 2940/15 = 196.
    QCOMPARE(about.maximumSize(), QSize(365, 196));
    QCOMPARE(about.size(), QSize(365, 196));

    const Qt::WindowFlags flags = about.windowFlags();
    // WindowType_Mask keeps only the window type bits, so this checks the type without regard to
    // the hint flags tested below.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));

    QCOMPARE(about.palette().color(QPalette::Window), QColor(62, 74, 145));
    // Without autoFillBackground the palette's Window colour would not be painted behind the
    // window.
    QVERIFY(about.autoFillBackground());
    QCOMPARE(about.font().family(), verdanaFamily());
    QCOMPARE(about.font().pointSizeF(), 8.25);
    QVERIFY(!about.font().bold());
    QVERIFY(!about.windowIcon().isNull());
    QVERIFY(about.windowIcon().availableSizes().contains(QSize(32, 32)));
}

// The scaled reruns mean something only if the window is really drawn at
// their factor.
void tst_frmAbout::drawnAtTheRunsScale()
{
    frmAbout about;
    about.show();
    // The scale can be read reliably only once the window has really been exposed on a screen.
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QString mismatch = WidgetHelpers::scaleMismatch(about);
    // scaleMismatch returns an empty string when the scale matches; any text it returns becomes
    // the failure message.
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_frmAbout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place"); // in twips; an empty size means the label sizes itself
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("wraps");

    // A zero-width place means this label's size is compared with its own sizeHint.
    QTest::newRow("Label2") << "Label2" << "Rurudez v1.0" << QRect(750, 120, 0, 0) << 12.0 << true << false
                            << lilac << false;
    QTest::newRow("Label1") << "Label1"
                            << "Rurudez lets you know about your pet's inherent characteristics based on numerology."
                            << QRect(750, 390, 4665, 615) << 8.25 << false << false << cyan << true;
    // The caption ends in the same address forumHome builds, which
    // homePageCaptionNamesTheAddressItOpens ties to the address a click really opens.
    QTest::newRow("lblHomePage") << "lblHomePage" << "Click here to visit " + forumHome()
                                 << QRect(1365, 1005, 0, 0) << 8.25 << false << true << lilac << false;
    QTest::newRow("Label3") << "Label3"
                            << "Home Business Opportunity. Start your own Internet business and make money online. "
                               "Get this software fully branded for your website."
                            << QRect(90, 1440, 5325, 615) << 8.25 << true << false << cyan << true;
    QTest::newRow("lblCoBrand") << "lblCoBrand" << "Click here for more details" << QRect(3120, 2055, 0, 0) << 8.25
                                << false << true << lilac << false;
}

void tst_frmAbout::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, place);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    QFETCH(QColor, color);
    QFETCH(bool, wraps);

    frmAbout about;
    // findChild searches all descendants, so the next check makes sure the label is a direct child
    // of the window.
    auto* label = about.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->parentWidget(), &about);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textFormat(), Qt::PlainText);

    QCOMPARE(label->pos(), Twips::point(place.left(), place.top()));
    // Rows with a width give a fixed size in twips; rows with zero width take the label's sizeHint
    // instead.
    if (place.width() > 0)
        QCOMPARE(label->size(), Twips::size(place.width(), place.height()));
    else
        QCOMPARE(label->size(), label->sizeHint());
    QCOMPARE(label->wordWrap(), wraps);

    QCOMPARE(label->font().family(), verdanaFamily());
    QCOMPARE(label->font().pointSizeF(), points);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->font().underline(), underline);
    QVERIFY(!label->font().italic());
    QCOMPARE(label->palette().color(QPalette::WindowText), color);
    // Each label must leave its background unfilled so the window's blue shows behind it.
    QVERIFY2(!label->autoFillBackground(), "labels are transparent");
}

// Whatever the font the system substitutes for Verdana, no caption is cut
// off: the one-line labels end inside the window, the wrapped ones hold all
// their lines.
void tst_frmAbout::textsFitTheWindow()
{
    frmAbout about;
    for (const char* name : {"Label2", "lblHomePage", "lblCoBrand"}) {
        auto* label = about.findChild<QLabel*>(QLatin1String(name));
        QVERIFY(label);
        // geometry().right() is left plus width minus one, the label's last pixel column, so being
        // below the window width means the text ends inside the window.
        QVERIFY2(label->geometry().right() < about.width(), name);
    }
    for (const char* name : {"Label1", "Label3"}) {
        auto* label = about.findChild<QLabel*>(QLatin1String(name));
        QVERIFY(label);
        // heightForWidth gives the height that every wrapped line needs at the label's present
        // width; if that is no more than its real height, no line is cut off.
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
    }
}

// The icon is drawn from the shipped image of the right size for the
// screen, not scaled up from 32 x 32.
void tst_frmAbout::picIconMatchesPixelDensity()
{
    frmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    auto* picIcon = about.findChild<QLabel*>(QStringLiteral("picIcon"));
    QVERIFY(picIcon);
    // Position and size are in logical pixels, independent of the screen's scale.
    QCOMPARE(picIcon->geometry(), QRect(6, 8, 32, 32));

    const qreal ratio = about.devicePixelRatioF();
    const QPixmap shown = picIcon->pixmap();
    // A pixmap that carries the window's ratio is drawn one image pixel per device pixel rather
    // than rescaled.
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(32, 32));

    // For example, ratio 1.5 gives qRound(48.0) = 48 and so ":/icons/rurudez-48.png", while ratio
    // 1 gives 32 and so ":/rurudez.png".
    const int pixels = qRound(32 * ratio);
    const QString source =
        pixels == 32 ? QStringLiteral(":/rurudez.png") : QStringLiteral(":/icons/rurudez-%1.png").arg(pixels);
    QImage expected(source);
    QVERIFY2(!expected.isNull(), qPrintable(source));
    const QImage drawn = shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Both images are put into one format, so pixel values compare equal whenever they look the
    // same, whatever format each was loaded in.
    expected = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(drawn.size(), QSize(pixels, pixels));
    QCOMPARE(expected.size(), drawn.size());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            differing += drawn.pixel(x, y) != expected.pixel(x, y);
    }
    // Any single differing pixel fails the test, and the count shows how far the images are apart.
    QCOMPARE(differing, 0);
}

void tst_frmAbout::whiteLineAcrossTheWidth()
{
    frmAbout about;
    QVERIFY(about.findChild<QFrame*>(QStringLiteral("Line2")));
    // grab renders the window without showing it; the image carries the device pixel ratio used
    // below.
    const QImage image = about.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // at takes logical coordinates and scales them, so the checks run unchanged at every factor;
    // at ratio 2, point (x, 161) reads image pixel (2x, 322).
    auto at = [&](int x, int y) { return QColor(image.pixel(qRound(x * ratio), qRound(y * ratio))); };

    // Two pixels thick at 2430 twips, from edge to edge; blue around it.
    for (int x : {0, about.width() / 2, about.width() - 1}) {
        // 2430/15 = 162, so rows 161 and 162 must be white while rows 159 and 164 show the window
        // blue; rows 160 and 163 go unchecked.
        QCOMPARE(at(x, 161), QColor(Qt::white));
        QCOMPARE(at(x, 162), QColor(Qt::white));
        QCOMPARE(at(x, 159), QColor(62, 74, 145));
        QCOMPARE(at(x, 164), QColor(62, 74, 145));
    }
}

void tst_frmAbout::okIsDefaultCancelAndFocused()
{
    frmAbout about;
    auto* cmdOK = about.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QVERIFY(cmdOK);
    QCOMPARE(cmdOK->text(), QStringLiteral("OK"));
    // The button's place is given in twips and converted by Twips::rect, like the labels.
    QCOMPARE(cmdOK->geometry(), Twips::rect(4155, 2520, 1260, 345));
    QVERIFY(cmdOK->font().bold());
    QCOMPARE(cmdOK->font().pointSizeF(), 8.25);
    QCOMPARE(cmdOK->palette().color(QPalette::Button), QColor(192, 192, 192));
    // As the default button, it receives Return pressed anywhere in the dialog.
    QVERIFY(cmdOK->isDefault());

    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Focus lands on OK once the window is shown, without the user clicking it.
    QCOMPARE(about.focusWidget(), cmdOK);

    // The button is the only control that takes the focus.
    for (QWidget* child : about.findChildren<QWidget*>()) {
        // findChildren covers every descendant, labels and line included.
        if (child != cmdOK)
            QVERIFY2(child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
    }
}

void tst_frmAbout::closingWays_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("target");

    QTest::newRow("Return on the window") << "Return" << "frmAbout";
    QTest::newRow("keypad Enter on the window") << "Enter" << "frmAbout";
    QTest::newRow("Escape on the window") << "Escape" << "frmAbout";
    QTest::newRow("Return on the button") << "Return" << "cmdOK";
    QTest::newRow("Escape on the button") << "Escape" << "cmdOK";
    // A label that takes no focus ignores the key, so Return reaches the dialog through the parent
    // chain.
    QTest::newRow("Return over a text") << "Return" << "Label3";
    QTest::newRow("Escape over a link") << "Escape" << "lblHomePage";
    QTest::newRow("click OK") << "click" << "cmdOK";
    // This row falls through to the else branch and calls close, just as the title-bar button
    // does.
    QTest::newRow("title-bar close") << "close" << "frmAbout";
}

// Enter and Escape close the window right after it opened, from anywhere
// in it; so do OK and the title bar. The window is gone afterwards.
void tst_frmAbout::closingWays()
{
    QFETCH(QString, way);
    QFETCH(QString, target);

    // Shown so the window has a real visible parent, which parentSeen is compared with afterwards.
    QWidget main;
    main.show();
    ModalRun run;
    run.run(&main, [&](frmAbout* about) {
        // Rows naming frmAbout target the dialog itself; other rows look their target up by object
        // name.
        QWidget* widget = target == QLatin1String("frmAbout") ? about : about->findChild<QWidget*>(target);
        QVERIFY(widget);
        if (way == QLatin1String("Return"))
            QTest::keyClick(widget, Qt::Key_Return);
        else if (way == QLatin1String("Enter"))
            QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
        else if (way == QLatin1String("Escape"))
            QTest::keyClick(widget, Qt::Key_Escape);
        else if (way == QLatin1String("click"))
            QTest::mouseClick(widget, Qt::LeftButton);
        else
            about->close();
    });

    // A false value here means the window never came up, so the later checks would say nothing.
    QVERIFY(run.stepRan);
    QVERIFY2(!run.stillOpenAfterStep, "the window stayed open");
    QCOMPARE(run.parentSeen, &main);
    QVERIFY(run.modalSeen);
    QVERIFY2(run.window.isNull(), "the closed window was not deleted");
    // No frmAbout may be left among the parent's children after closing.
    QCOMPARE(main.findChildren<frmAbout*>().size(), 0);
}

void tst_frmAbout::otherKeysLeaveItOpen()
{
    ModalRun run;
    // Runs without a parent, so the window must also open when there is no main window.
    run.run(nullptr, [](frmAbout* about) {
        QTest::keyClick(about, Qt::Key_A);
        // Tab may move the focus but must not close the window, and neither may a plain letter.
        QTest::keyClick(about, Qt::Key_Tab);
    });
    QVERIFY(run.stepRan);
    // True here is the passing result: the window outlived both keys and was closed by ModalRun's
    // own reject.
    QVERIFY(run.stillOpenAfterStep);
}

void tst_frmAbout::linksOpenTheirPageAndLeaveItOpen_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address");

    QTest::newRow("lblHomePage") << "lblHomePage" << forumHome();
    // The fully branded edition, not the co-branding page.
    QTest::newRow("lblCoBrand") << "lblCoBrand" << fullBrandPage();
}

void tst_frmAbout::linksOpenTheirPageAndLeaveItOpen()
{
    QFETCH(QString, link);
    QFETCH(QString, address);

    // Created before the window and kept alive for the whole run, so every link launch during the
    // step is recorded.
    UrlRecorder browser;
    QWidget main;
    main.show();
    bool openAfterClicks = false;
    ModalRun run;
    run.run(&main, [&](frmAbout* about) {
        auto* label = about->findChild<LinkLabel*>(link);
        QVERIFY(label);
        QTest::mouseClick(label, Qt::LeftButton);
        // A second click has to open the page again, which gives two recorded entries rather than
        // one.
        QTest::mouseClick(label, Qt::LeftButton);
        // Checked inside the step because, once run returns, ModalRun has closed the window.
        openAfterClicks = about->isVisible() && QApplication::activeModalWidget() == about;
    });

    QVERIFY(run.stepRan);
    QVERIFY(openAfterClicks);
    QVERIFY2(run.stillOpenAfterStep, "a link closed the window");
    // Both clicks recorded the same address, in order, and nothing else.
    QCOMPARE(browser.addresses, QStringList({address, address}));
    QVERIFY(browser.plainHttp.isEmpty());
}

// The caption names the forum address and a click opens that very address.
void tst_frmAbout::homePageCaptionNamesTheAddressItOpens()
{
    UrlRecorder browser;
    frmAbout about;
    auto* label = about.findChild<LinkLabel*>(QStringLiteral("lblHomePage"));
    QVERIFY(label);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(browser.addresses.size(), 1);
    // The expected caption is built from the address actually recorded, so caption and link cannot
    // name different hosts.
    QCOMPARE(label->text(), QStringLiteral("Click here to visit ") + browser.addresses.first());
}

void tst_frmAbout::linkOpensOnAReleaseOverIt_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("releaseOffset"); // from the middle of the label
    QTest::addColumn<int>("opened");

    // Press and release at the label's middle, offset (0, 0), gives exactly one launch.
    QTest::newRow("left press and release over it") << int(Qt::LeftButton) << QPoint(0, 0) << 1;
    // Pressing, then thinking better of it and letting go elsewhere.
    QTest::newRow("released to its right") << int(Qt::LeftButton) << QPoint(1000, 0) << 0;
    QTest::newRow("released below it") << int(Qt::LeftButton) << QPoint(0, 100) << 0;
    // A right-button press and release over the label opens nothing.
    QTest::newRow("right button") << int(Qt::RightButton) << QPoint(0, 0) << 0;
}

void tst_frmAbout::linkOpensOnAReleaseOverIt()
{
    QFETCH(int, button);
    QFETCH(QPoint, releaseOffset);
    QFETCH(int, opened);

    UrlRecorder browser;
    frmAbout about;
    auto* label = about.findChild<LinkLabel*>(QStringLiteral("lblHomePage"));
    QVERIFY(label);
    const QPoint middle = label->rect().center();
    // The empty braces mean no keyboard modifiers; positions are in the label's own coordinates.
    QTest::mousePress(label, Qt::MouseButton(button), {}, middle);
    QTest::mouseRelease(label, Qt::MouseButton(button), {}, middle + releaseOffset);
    // opened is a count, 0 or 1, matched against the number of recorded launches.
    QCOMPARE(browser.addresses.size(), opened);
}

// Nothing carries over from one opening to the next.
void tst_frmAbout::eachOpeningIsFresh()
{
    QWidget main;
    main.show();
    ModalRun first;
    first.run(&main, [](frmAbout* about) {
        about->findChild<QLabel*>(QStringLiteral("Label1"))->setText(QStringLiteral("changed"));
        about->findChild<QLabel*>(QStringLiteral("Label2"))->move(0, 0);
        // Rejecting inside the step closes this opening itself, so ModalRun does not need to step
        // in.
        about->reject();
    });
    QVERIFY(first.stepRan);
    // The first window is gone, so the second opening cannot reuse its changed labels.
    QVERIFY(first.window.isNull());

    QString label1;
    QPoint label2;
    ModalRun second;
    second.run(&main, [&](frmAbout* about) {
        label1 = about->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        label2 = about->findChild<QLabel*>(QStringLiteral("Label2"))->pos();
        // Escape ends the second opening after the values are read.
        QTest::keyClick(about, Qt::Key_Escape);
    });
    QVERIFY(second.stepRan);
    QVERIFY(!second.stillOpenAfterStep);
    QCOMPARE(label1, QStringLiteral("Rurudez lets you know about your pet's inherent characteristics based on numerology."));
    // Twips::point(750, 120) is Label2's place in controls_data, undone from the (0, 0) move of
    // the first opening.
    QCOMPARE(label2, Twips::point(750, 120));
}

// The pointing hand shows over the two link labels and nowhere else.
void tst_frmAbout::pointingHandOnLinksOnly()
{
    frmAbout about;
    // The window itself keeps the arrow; only the links may change the cursor.
    QCOMPARE(about.cursor().shape(), Qt::ArrowCursor);
    const QStringList links{"lblCoBrand", "lblHomePage"};
    QCOMPARE(WidgetHelpers::pointingHandWidgets(about), links);
    // Both helpers must give exactly these two names in this order, so no other widget gets the
    // hand or counts as a link.
    QCOMPARE(WidgetHelpers::linkLabels(about), links);
}

RURUDEZ_TEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
