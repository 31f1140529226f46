// SPDX-License-Identifier: MIT
// The three windows on screens of any pixel density. The same checks run at
// QT_SCALE_FACTOR 1, 1.5 and 2 (see CMakeLists.txt; RURUDEZ_TEST_SCALE says
// which factor the run must show): the windows keep their
// size in logical pixels and scale as a whole, no caption is cut off, and
// the icon is drawn from an image made for the density, not blown up.
#include "engine/modPetNumerology.h"
#include "FakePlatform.h"
#include "controls/FormControls.h"
#include "controls/FormStyle.h"
#include "windows/frmAbout.h"
#include "windows/frmMain.h"
#include "windows/frmNagScreen2.h"
#include "controls/TabStrip.h"
#include "WidgetHelpers.h"
#include "TestMain.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtTest>

#include <memory>

namespace {

// `needed` (in `widget`'s coordinates) must lie inside the widget and
// inside every container up to the window, which would cut it off.
QString cutOffBy(QWidget* widget, const QRect& needed)
{
    QWidget* window = widget->window();
    const QRect inWindow = needed.translated(widget->mapTo(window, QPoint(0, 0)));
    for (QWidget* container = widget; container; container = container->parentWidget()) {
        const QRect area(container == window ? QPoint(0, 0) : container->mapTo(window, QPoint(0, 0)),
                         container->size());
        if (!area.contains(inWindow))
            return container == widget ? QStringLiteral("its own rectangle") : container->objectName();
        if (container == window)
            break;
    }
    return QString();
}

// Every caption of the window that would not be shown in full, with what
// cuts it off.
QStringList clippedCaptions(QWidget* window)
{
    QStringList clipped;
    auto check = [&](QWidget* widget, const QString& what, const QRect& needed) {
        const QString by = cutOffBy(widget, needed);
        if (!by.isEmpty()) {
            clipped.append(QStringLiteral("%1 (%2): needs %3x%4 at %5,%6, cut off by %7")
                               .arg(widget->objectName(), what.left(40))
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(needed.x())
                               .arg(needed.y())
                               .arg(by));
        }
    };

    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QRect area = label->contentsRect();
        int flags = int(label->alignment());
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        // The text as the label lays it out in its area; where it needs more
        // room than there is, the rectangle reaches past the area.
        const QRect needed = label->fontMetrics().boundingRect(area, flags, label->text());
        check(label, label->text(), needed);
    }

    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QString text = FormControls::CaptionText(button->text());
        const QRect needed = button->fontMetrics().boundingRect(text);
        check(button, text, QRect(area.center() - QPoint(needed.width() / 2, needed.height() / 2), needed.size()));
    }

    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            // The caption is centred in its tab; the tab must be wide enough
            // for it not to be elided.
            const QRect tab = tabs->tabRect(i);
            const QString text = FormControls::CaptionText(tabs->tabText(i));
            const QSize size = tabs->fontMetrics().boundingRect(text).size();
            if (size.width() + padding > tab.width())
                clipped.append(QStringLiteral("%1 tab %2: needs %3 wide, has %4")
                                   .arg(tabs->objectName(), text)
                                   .arg(size.width() + padding)
                                   .arg(tab.width()));
            check(tabs, text, QRect(tab.center() - QPoint(size.width() / 2, size.height() / 2), size));
        }
    }

    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        const QRect needed = box->fontMetrics().boundingRect(box->title());
        check(box, box->title(), QRect(QPoint(8, 0), needed.size()));
    }
    return clipped;
}

QString name(int letterValue, int count)
{
    return QString(count, QLatin1Char(static_cast<char>('A' + letterValue - 1)));
}

} // namespace

class tst_Scaling : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void windowsKeepTheirLogicalSize_data();
    void windowsKeepTheirLogicalSize();
    void noCaptionIsCutOff_data();
    void noCaptionIsCutOff();
    void everyReadingFitsTheResultPage();
    void iconsAreDrawnForTheDensity_data();
    void iconsAreDrawnForTheDensity();
    void titleBarStaysOnTheScreen_data();
    void titleBarStaysOnTheScreen();

private:
    qreal m_factor = 1;
    std::unique_ptr<FakePlatform> m_platform;
};

void tst_Scaling::initTestCase()
{
    FormStyle::registerFonts();
    m_platform = std::make_unique<FakePlatform>();
    m_factor = WidgetHelpers::expectedScale();
    QVERIFY(m_factor >= 1);
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), m_factor);
    qInfo("scale factor %g", m_factor);
}

void tst_Scaling::windowsKeepTheirLogicalSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("client"); // logical pixels: twips / 15

    QTest::newRow("frmMain") << "frmMain" << QSize(567, 378);
    QTest::newRow("frmAbout") << "frmAbout" << QSize(365, 196);
    QTest::newRow("frmNagScreen2") << "frmNagScreen2" << QSize(741, 315);
}

// The window measures the same in logical pixels at every density, and its
// picture has factor times as many device pixels in both directions.
void tst_Scaling::windowsKeepTheirLogicalSize()
{
    QFETCH(QString, window);
    QFETCH(QSize, client);

    auto form = WidgetHelpers::makeWindow(window);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    auto* main = qobject_cast<frmMain*>(form.get());
    QWidget* area = main ? main->centralWidget() : form.get();
    QCOMPARE(area->size(), client);
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->devicePixelRatioF(), m_factor);

    const QPixmap picture = form->grab();
    QCOMPARE(picture.devicePixelRatio(), m_factor);
    QCOMPARE(picture.size(), (QSizeF(form->size()) * m_factor).toSize());
}

void tst_Scaling::noCaptionIsCutOff_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("appeal"); // frmNagScreen2's appeal, else -1

    QTest::newRow("frmMain") << "frmMain" << -1;
    QTest::newRow("frmAbout") << "frmAbout" << -1;
    for (int appeal = 0; appeal < 4; ++appeal)
        QTest::addRow("frmNagScreen2, appeal %d", appeal) << "frmNagScreen2" << appeal;
}

void tst_Scaling::noCaptionIsCutOff()
{
    QFETCH(QString, window);
    QFETCH(int, appeal);

    m_platform->randoms = {appeal < 0 ? 0.0f : float(appeal) / 4.0f};
    auto form = WidgetHelpers::makeWindow(window);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    if (auto* nag = qobject_cast<frmNagScreen2*>(form.get()))
        QCOMPARE(nag->Label2->text(), frmNagScreen2::AppealText(appeal));

    const QStringList clipped = clippedCaptions(form.get());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("\n"))));
}

// Each of the eleven readings, and the page for a name without letters,
// is shown whole in both frames.
void tst_Scaling::everyReadingFitsTheResultPage()
{
    QStringList names;
    for (int value = 1; value <= 9; ++value)
        names.append(name(value, 1));
    names.append(QStringLiteral("Charlie"));                  // 11
    names.append(name(9, 55) + QStringLiteral("D"));           // 499: 22
    names.append(QStringLiteral("123"));                       // 0: no reading

    frmMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QStringList clipped;
    QList<int> numbers;
    for (const QString& petName : names) {
        form.txtNameFirst->setText(petName);
        form.txtNameLast->setText(petName);
        form.cmdProceed->click();
        numbers.append(modPetNumerology::intFirstNumber);
        for (const QString& line : clippedCaptions(&form))
            clipped.append(petName.left(8) + QStringLiteral(": ") + line);
    }
    QCOMPARE(numbers, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22, 0}));
    QVERIFY(m_platform->messages.isEmpty());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1String("\n"))));
}

void tst_Scaling::iconsAreDrawnForTheDensity_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("picture"); // the window's picture of the icon

    QTest::newRow("frmMain") << "frmMain" << "";
    QTest::newRow("frmAbout") << "frmAbout" << "picIcon";
    QTest::newRow("frmNagScreen2") << "frmNagScreen2" << "Picture1";
}

void tst_Scaling::iconsAreDrawnForTheDensity()
{
    QFETCH(QString, window);
    QFETCH(QString, picture);

    auto form = WidgetHelpers::makeWindow(window);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    // 32 x 32 logical pixels need this many device pixels, and there is an
    // image of that very size.
    const int pixels = qRound(32 * m_factor);
    const QString source =
        pixels == 32 ? QStringLiteral(":/rurudez.png") : QStringLiteral(":/icons/rurudez-%1.png").arg(pixels);
    const QImage expected = QImage(source).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY2(!expected.isNull(), qPrintable(source));
    // The pixels that differ from the image, or -1 when the sizes differ.
    auto differingPixels = [&expected](const QPixmap& pixmap) {
        const QImage drawn = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (drawn.size() != expected.size())
            return -1;
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                differing += drawn.pixel(x, y) != expected.pixel(x, y);
        }
        return differing;
    };

    const QPixmap title = form->windowIcon().pixmap(QSize(32, 32), m_factor);
    QCOMPARE(differingPixels(title), 0);

    if (picture.isEmpty())
        return;
    auto* label = form->findChild<QLabel*>(picture);
    QVERIFY(label);
    const QPixmap shown = label->pixmap();
    QCOMPARE(shown.devicePixelRatio(), m_factor);
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(32, 32));
    QCOMPARE(differingPixels(shown), 0);
}

void tst_Scaling::titleBarStaysOnTheScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("frmMain") << "frmMain";
    QTest::newRow("frmAbout") << "frmAbout";
    QTest::newRow("frmNagScreen2") << "frmNagScreen2";
}

// Where a window is larger than its screen (a small screen at a large
// scale), its top-left corner and with it the title bar stay on the screen.
void tst_Scaling::titleBarStaysOnTheScreen()
{
    QFETCH(QString, window);

    auto form = WidgetHelpers::makeWindow(window);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const QRect available = form->screen()->availableGeometry();
    const QRect frame = form->frameGeometry();
    QVERIFY2(available.contains(frame.topLeft()),
             qPrintable(QStringLiteral("%1x%2 at %3,%4 on a screen of %5x%6 at %7,%8")
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(available.width())
                            .arg(available.height())
                            .arg(available.x())
                            .arg(available.y())));
}

RURUDEZ_TEST_MAIN(tst_Scaling)
#include "tst_Scaling.moc"
