// SPDX-License-Identifier: MIT
// The About window's look: its frame, colours and font, the place, font and
// colour of each label, the icon at the screen's pixel density and the white
// line. The scaled reruns in CMakeLists.txt run these again at other scale
// factors.
#include "controls/FormStyle.h"
#include "controls/Twips.h"
#include "AboutWindowTest.h"
#include "WidgetHelpers.h"
#include "TestMain.h"

#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QtTest>

namespace {

// Verdana, or where it is not installed the face that stands in for it.
QString verdanaFamily()
{
    if (QFontDatabase::hasFamily(QStringLiteral("Verdana")))
        return QStringLiteral("Verdana");
    return FormStyle::verdana(8.25).family();
}

const QColor lilac(0xB4, 0x77, 0xC6);
const QColor cyan(0x00, 0xFF, 0xFF);

} // namespace

class tst_frmAboutLayout : public AboutWindowTest {
    Q_OBJECT

private slots:
    void window();
    void drawnAtTheRunsScale();
    void controls_data();
    void controls();
    void textsFitTheWindow();
    void picIconMatchesPixelDensity();
    void whiteLineAcrossTheWidth();
};

void tst_frmAboutLayout::window()
{
    frmAbout about;
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.windowTitle(), QStringLiteral("Rurudez v1.0"));

    // 5475 x 2940 twips, fixed.
    QCOMPARE(about.minimumSize(), QSize(365, 196));
    QCOMPARE(about.maximumSize(), QSize(365, 196));
    QCOMPARE(about.size(), QSize(365, 196));

    const Qt::WindowFlags flags = about.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));

    QCOMPARE(about.palette().color(QPalette::Window), QColor(62, 74, 145));
    QVERIFY(about.autoFillBackground());
    QCOMPARE(about.font().family(), verdanaFamily());
    QCOMPARE(about.font().pointSizeF(), 8.25);
    QVERIFY(!about.font().bold());
    QVERIFY(!about.windowIcon().isNull());
    QVERIFY(about.windowIcon().availableSizes().contains(QSize(32, 32)));
}

// The scaled reruns mean something only if the window is really drawn at
// their factor.
void tst_frmAboutLayout::drawnAtTheRunsScale()
{
    frmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QString mismatch = WidgetHelpers::scaleMismatch(about);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_frmAboutLayout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("place"); // in twips; an empty size means the label sizes itself
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("wraps");

    QTest::newRow("Label2") << "Label2" << "Rurudez v1.0" << QRect(750, 120, 0, 0) << 12.0 << true << false
                            << lilac << false;
    QTest::newRow("Label1") << "Label1"
                            << "Rurudez lets you know about your pet's inherent characteristics based on numerology."
                            << QRect(750, 390, 4665, 615) << 8.25 << false << false << cyan << true;
    QTest::newRow("lblHomePage") << "lblHomePage" << "Click here to visit " + forumHome()
                                 << QRect(1365, 1005, 0, 0) << 8.25 << false << true << lilac << false;
    QTest::newRow("Label3") << "Label3"
                            << "Home Business Opportunity. Start your own Internet business and make money online. "
                               "Get this software fully branded for your website."
                            << QRect(90, 1440, 5325, 615) << 8.25 << true << false << cyan << true;
    QTest::newRow("lblCoBrand") << "lblCoBrand" << "Click here for more details" << QRect(3120, 2055, 0, 0) << 8.25
                                << false << true << lilac << false;
}

void tst_frmAboutLayout::controls()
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
    auto* label = about.findChild<QLabel*>(name);
    QVERIFY(label);
    QCOMPARE(label->parentWidget(), &about);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textFormat(), Qt::PlainText);

    QCOMPARE(label->pos(), Twips::point(place.left(), place.top()));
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
    QVERIFY2(!label->autoFillBackground(), "labels are transparent");
}

// Whatever the font the system substitutes for Verdana, no caption is cut
// off: the one-line labels end inside the window, the wrapped ones hold all
// their lines.
void tst_frmAboutLayout::textsFitTheWindow()
{
    frmAbout about;
    for (const char* name : {"Label2", "lblHomePage", "lblCoBrand"}) {
        auto* label = about.findChild<QLabel*>(QLatin1String(name));
        QVERIFY(label);
        QVERIFY2(label->geometry().right() < about.width(), name);
    }
    for (const char* name : {"Label1", "Label3"}) {
        auto* label = about.findChild<QLabel*>(QLatin1String(name));
        QVERIFY(label);
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
    }
}

// The icon is drawn from the shipped image of the right size for the
// screen, not scaled up from 32 x 32.
void tst_frmAboutLayout::picIconMatchesPixelDensity()
{
    frmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    auto* picIcon = about.findChild<QLabel*>(QStringLiteral("picIcon"));
    QVERIFY(picIcon);
    QCOMPARE(picIcon->geometry(), QRect(6, 8, 32, 32));

    const qreal ratio = about.devicePixelRatioF();
    const QPixmap shown = picIcon->pixmap();
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(32, 32));

    const int pixels = qRound(32 * ratio);
    const QString source =
        pixels == 32 ? QStringLiteral(":/rurudez.png") : QStringLiteral(":/icons/rurudez-%1.png").arg(pixels);
    QImage expected(source);
    QVERIFY2(!expected.isNull(), qPrintable(source));
    const QImage drawn = shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    expected = expected.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(drawn.size(), QSize(pixels, pixels));
    QCOMPARE(expected.size(), drawn.size());
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            differing += drawn.pixel(x, y) != expected.pixel(x, y);
    }
    QCOMPARE(differing, 0);
}

void tst_frmAboutLayout::whiteLineAcrossTheWidth()
{
    frmAbout about;
    QVERIFY(about.findChild<QFrame*>(QStringLiteral("Line2")));
    const QImage image = about.grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    auto at = [&](int x, int y) { return QColor(image.pixel(qRound(x * ratio), qRound(y * ratio))); };

    // Two pixels thick at 2430 twips, from edge to edge; blue around it.
    for (int x : {0, about.width() / 2, about.width() - 1}) {
        QCOMPARE(at(x, 161), QColor(Qt::white));
        QCOMPARE(at(x, 162), QColor(Qt::white));
        QCOMPARE(at(x, 159), QColor(62, 74, 145));
        QCOMPARE(at(x, 164), QColor(62, 74, 145));
    }
}

RURUDEZ_TEST_MAIN(tst_frmAboutLayout)
#include "tst_frmAboutLayout.moc"
