// SPDX-License-Identifier: MIT
// The windows look as designed whatever the desktop's theme: the same
// picture under a light and a dark palette and under different styles, and
// no caption in (nearly) the colour of what lies behind it.
#include "TestMain.h"
#include "FakePlatform.h"
#include "controls/FormStyle.h"
#include "windows/frmMain.h"
#include "controls/TabStrip.h"
#include "WidgetHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// A dark desktop palette, as a dark theme hands it to Qt: light text on
// dark faces and dark text boxes.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 238));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    dark.setColor(QPalette::Text, QColor(238, 238, 238));
    dark.setColor(QPalette::Button, QColor(60, 60, 60));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    dark.setColor(QPalette::Midlight, QColor(75, 75, 75));
    dark.setColor(QPalette::Mid, QColor(45, 45, 45));
    dark.setColor(QPalette::Dark, QColor(25, 25, 25));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::ToolTipBase, QColor(53, 53, 53));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    return dark;
}

// The desktop: its style and palette, set as a platform theme would.
void setDesktop(const QString& style, bool dark)
{
    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
}

// A desktop icon theme with an icon for each of a text box's edit commands,
// as desktops have: a menu that showed icons would show these red squares.
class EditIconTheme {
public:
    EditIconTheme()
        : m_paths(QIcon::themeSearchPaths())
        , m_name(QIcon::themeName())
    {
        const QDir root(m_folder.path());
        root.mkpath(QStringLiteral("edits/16x16/actions"));
        QFile index(root.filePath(QStringLiteral("edits/index.theme")));
        if (index.open(QIODevice::WriteOnly))
            index.write("[Icon Theme]\nName=edits\nDirectories=16x16/actions\n\n"
                        "[16x16/actions]\nSize=16\nType=Fixed\n");
        QImage square(16, 16, QImage::Format_ARGB32);
        square.fill(Qt::red);
        for (const char* name : {"edit-undo", "edit-redo", "edit-cut", "edit-copy", "edit-paste", "edit-delete",
                                 "edit-select-all"})
            square.save(root.filePath(QStringLiteral("edits/16x16/actions/%1.png").arg(QLatin1String(name))));
        QIcon::setThemeSearchPaths({m_folder.path()});
        QIcon::setThemeName(QStringLiteral("edits"));
    }
    ~EditIconTheme()
    {
        QIcon::setThemeName(m_name);
        QIcon::setThemeSearchPaths(m_paths);
    }
    bool hasIcons() const { return !QIcon::fromTheme(QStringLiteral("edit-cut")).isNull(); }

private:
    QTemporaryDir m_folder;
    QStringList m_paths;
    QString m_name;
};

// "input page", "reading", "About" or "exit window", opened and shown.
std::unique_ptr<QWidget> openWindow(const QString& which)
{
    const QString className = which == QLatin1String("About")         ? QStringLiteral("frmAbout")
                              : which == QLatin1String("exit window") ? QStringLiteral("frmNagScreen2")
                                                                       : QStringLiteral("frmMain");
    auto window = WidgetHelpers::makeWindow(className);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    if (which == QLatin1String("reading")) {
        auto* form = static_cast<frmMain*>(window.get());
        form->txtNameFirst->setText(QStringLiteral("Charlie"));
        form->txtNameLast->setText(QStringLiteral("Max"));
        form->cmdProceed_Click();
    }
    QApplication::processEvents();
    return window;
}

// The picture of a menu of the main window as it opens: "name box" and
// "result page" as a right click over the first name box or the reading
// opens them, "File" from the menu bar.
QImage menuPicture(const QString& which)
{
    auto window = openWindow(which == QLatin1String("name box") ? QStringLiteral("input page")
                                                                 : QStringLiteral("reading"));
    if (!window)
        return QImage();
    auto* form = static_cast<frmMain*>(window.get());
    QWidget* over = which == QLatin1String("name box") ? static_cast<QWidget*>(form->txtNameFirst)
                                                       : static_cast<QWidget*>(form->TS);
    const QPoint at(4, 4);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, over->mapToGlobal(at));
    if (which == QLatin1String("File"))
        form->mnuFile->popup(over->mapToGlobal(at));
    else
        QApplication::sendEvent(over, &request);
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }))
        return QImage();
    QWidget* menu = QApplication::activePopupWidget();
    QApplication::processEvents();
    const QImage shot = menu->grab().toImage();
    menu->close();
    return shot;
}

// The colour most of a picture shows.
QColor mostOf(const QImage& picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(most))
            most = it.key();
    }
    return QColor(most);
}

QImage picture(const QString& which)
{
    auto window = openWindow(which);
    return window ? window->grab().toImage() : QImage();
}

double luminance(const QColor& colour)
{
    auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour a widget shows most of in the window's picture: the face of a
// button, the fill of a text box, what lies behind a label.
QColor backgroundIn(const QImage& picture, QWidget* widget)
{
    const QRect area(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.valid(x, y))
                ++counts[picture.pixel(x, y)];
        }
    }
    QRgb most = 0;
    int mostCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    return QColor(most);
}

// True when the user sees the widget: no other control lies over it.
bool seen(QWidget* widget)
{
    QWidget* window = widget->window();
    QWidget* found = window->childAt(widget->mapTo(window, widget->rect().center()));
    return found && (found == widget || widget->isAncestorOf(found));
}

} // namespace

class tst_Looks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void sameUnderAnyDesktop_data();
    void sameUnderAnyDesktop();
    void captionsStandOutFromTheirBackground_data();
    void captionsStandOutFromTheirBackground();
    void contextMenusLookAlike_data();
    void contextMenusLookAlike();

private:
    std::unique_ptr<FakePlatform> m_platform = std::make_unique<FakePlatform>();
    QString m_style;
};

void tst_Looks::initTestCase()
{
    FormStyle::registerFonts();
    // A steady text cursor, so that two pictures do not differ by a blink.
    QApplication::setCursorFlashTime(0);
    m_style = QApplication::style()->name();
}

void tst_Looks::cleanup()
{
    WidgetHelpers::deleteTopLevelWindows();
    setDesktop(m_style, false);
}

void tst_Looks::sameUnderAnyDesktop_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");

    // Each against the window under Fusion and its standard palette.
    for (const char* window : {"input page", "reading", "About", "exit window"}) {
        for (const char* style : {"Fusion", "Windows"}) {
            for (bool dark : {false, true}) {
                if (QLatin1String(style) == QLatin1String("Fusion") && !dark)
                    continue;
                QTest::addRow("%s, %s, %s palette", window, style, dark ? "dark" : "light")
                    << QString::fromLatin1(window) << QString::fromLatin1(style) << dark;
            }
        }
    }
}

void tst_Looks::sameUnderAnyDesktop()
{
    QFETCH(QString, window);
    QFETCH(QString, style);
    QFETCH(bool, dark);
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        QSKIP("style not available");

    setDesktop(QStringLiteral("Fusion"), false);
    const QImage designed = picture(window);
    WidgetHelpers::deleteTopLevelWindows();
    setDesktop(style, dark);
    const QImage shown = picture(window);
    QVERIFY(!designed.isNull() && !shown.isNull());
    QCOMPARE(shown.size(), designed.size());

    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != designed.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
        }
    }
    if (differing != 0 || qEnvironmentVariableIsSet("LOOKS_SAVE")) {
        const QString where = QDir::temp().filePath(QStringLiteral("tst_Looks-%1").arg(QTest::currentDataTag()));
        designed.save(where + QStringLiteral("-designed.png"));
        shown.save(where + QStringLiteral("-shown.png"));
    }
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3")
                                             .arg(differing)
                                             .arg(first.x())
                                             .arg(first.y())));
}

void tst_Looks::captionsStandOutFromTheirBackground_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("dark");
    for (const char* window : {"input page", "reading", "About", "exit window"}) {
        for (bool dark : {false, true})
            QTest::addRow("%s, %s palette", window, dark ? "dark" : "light") << QString::fromLatin1(window) << dark;
    }
}

// Every caption against what it is drawn on. The faintest pair of the
// design is its lilac headings on window blue, at 2.46:1; a caption in the
// colour of its background (1:1), or white on a light grey face (1.8:1), is
// a fault.
void tst_Looks::captionsStandOutFromTheirBackground()
{
    QFETCH(QString, window);
    QFETCH(bool, dark);
    constexpr double kLeast = 2.4;

    setDesktop(m_style, dark);
    auto form = openWindow(window);
    QVERIFY(form);

    const QImage shown = form->grab().toImage();
    QStringList faint;
    int checked = 0;
    auto check = [&](QWidget* widget, QPalette::ColorRole textRole) {
        if (!seen(widget))
            return;
        ++checked;
        const QColor text = widget->palette().color(textRole);
        const QColor background = backgroundIn(shown, widget);
        const double ratio = contrast(text, background);
        if (ratio < kLeast)
            faint.append(QStringLiteral("%1: %2 on %3, %4:1")
                             .arg(widget->objectName(), text.name(), background.name())
                             .arg(ratio, 0, 'f', 2));
    };
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            check(label, label->foregroundRole());
    }
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
        check(button, QPalette::ButtonText);
    for (QTabBar* tabs : form->findChildren<QTabBar*>())
        check(tabs, QPalette::WindowText);
    for (QLineEdit* box : form->findChildren<QLineEdit*>())
        check(box, QPalette::Text);
    QVERIFY(checked >= 4);
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral("; "))));
}

void tst_Looks::contextMenusLookAlike_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("dark");
    QTest::newRow("Fusion, dark palette") << "Fusion" << true;
    QTest::newRow("Windows, dark palette") << "Windows" << true;
    QTest::newRow("Windows, light palette") << "Windows" << false;
}

// The name box's own context menu and the result page's menu have the one
// look of the menu bar's menus under any desktop: each as it is under
// Fusion and its standard palette, and all in the same colours, without the
// desktop's icons.
void tst_Looks::contextMenusLookAlike()
{
    QFETCH(QString, style);
    QFETCH(bool, dark);
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        QSKIP("style not available");

    QHash<QString, QImage> designed;
    QHash<QString, QImage> shown;
    const QStringList menus = {QStringLiteral("name box"), QStringLiteral("result page"), QStringLiteral("File")};
    setDesktop(QStringLiteral("Fusion"), false);
    for (const QString& menu : menus) {
        designed[menu] = menuPicture(menu);
        WidgetHelpers::deleteTopLevelWindows();
    }
    setDesktop(style, dark);
    // The desktop has an icon theme too, which the menus do not show.
    const EditIconTheme icons;
    QVERIFY(icons.hasIcons());
    for (const QString& menu : menus) {
        shown[menu] = menuPicture(menu);
        WidgetHelpers::deleteTopLevelWindows();
    }

    for (const QString& menu : menus) {
        QVERIFY2(!designed[menu].isNull() && !shown[menu].isNull(), qPrintable(menu + " menu did not open"));
        if (qEnvironmentVariableIsSet("LOOKS_SAVE")) {
            const QString where = QDir::temp().filePath(
                QStringLiteral("tst_Looks-%1-%2").arg(QTest::currentDataTag(), QString(menu).replace(' ', '-')));
            designed[menu].save(where + QStringLiteral("-designed.png"));
            shown[menu].save(where + QStringLiteral("-shown.png"));
        }
        QCOMPARE(shown[menu].size(), designed[menu].size());
        QVERIFY2(shown[menu] == designed[menu], qPrintable(menu + " menu looks different"));
    }
    const QString menuBarColour = mostOf(shown[QStringLiteral("File")]).name();
    QCOMPARE(mostOf(shown[QStringLiteral("name box")]).name(), menuBarColour);
    QCOMPARE(mostOf(shown[QStringLiteral("result page")]).name(), menuBarColour);
}

RURUDEZ_TEST_MAIN(tst_Looks)
#include "tst_Looks.moc"
