// SPDX-License-Identifier: MIT
// The main window's web commands and link labels, driven as the user does
// (menu commands triggered, labels clicked through the window so that the
// label in front receives the click) and caught by a UrlRecorder at the end
// of the real launch path.
#include "controls/FormStyle.h"
#include "windows/frmAbout.h"
#include "windows/frmMain.h"
#include "controls/LinkLabel.h"
#include "UrlRecorder.h"
#include "WidgetHelpers.h"
#include "TestMain.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

QString forum() { return QStringLiteral("https://") + QLatin1String(RURUDEZ_FORUM_HOST); }
QString help(const char* path) { return QStringLiteral("https://") + QLatin1String(RURUDEZ_HELP_HOST) + QLatin1String(path); }
QString product(const char* path) { return QStringLiteral("https://") + QLatin1String(RURUDEZ_PRODUCT_HOST) + QLatin1String(path); }

// Watches for modal windows while it lives. With no handler it writes down
// and closes each one, so that a question nobody expects fails the test
// instead of hanging it; with a handler it leaves the window to that.
class ModalWatch : public QObject {
public:
    explicit ModalWatch(std::function<void(QWidget*)> handler = {})
        : m_handler(std::move(handler))
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal == m_lastSeen)
                return;
            m_lastSeen = modal;
            seen.append(modal->metaObject()->className());
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                seen.last() += QStringLiteral(": ") + box->text();
            if (m_handler)
                m_handler(modal);
            else
                modal->close();
        });
        m_poll.start(10);
    }

    QStringList seen;

private:
    std::function<void(QWidget*)> m_handler;
    QTimer m_poll;
    QPointer<QWidget> m_lastSeen;
};

} // namespace

class tst_frmMainLinks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void bindingsOpenTheirPage_data();
    void bindingsOpenTheirPage();
    void aboutIsModalOverTheMainWindow();
    void pointingHandOnLinkLabelsOnly();
};

void tst_frmMainLinks::initTestCase()
{
    FormStyle::registerFonts();
}

void tst_frmMainLinks::bindingsOpenTheirPage_data()
{
    QTest::addColumn<QString>("binding");
    QTest::addColumn<QString>("raised"); // a label brought to the front first
    QTest::addColumn<QString>("address");

    QTest::newRow("mnuOnline") << "mnuOnline" << "" << product("/rurudez-help.html");
    QTest::newRow("mnuVisit") << "mnuVisit" << "" << forum();
    // At once, with no question asked first.
    QTest::newRow("mnuUpdate") << "mnuUpdate" << "" << product("/download-rurudez.html");
    QTest::newRow("mnuDonate") << "mnuDonate" << "" << help("/donate.html");
    QTest::newRow("Label14") << "Label14" << "" << forum();
    // The strip: whichever label lies in front takes the click.
    QTest::newRow("strip as created") << "fraFullBrand" << "" << help("/fully-branded.html");
    QTest::newRow("strip, lblCobrand in front") << "fraFullBrand" << "lblCobrand" << help("/co-brand.html");
    QTest::newRow("strip, lblFullBrand back in front")
        << "fraFullBrand" << "lblCobrand,lblFullBrand" << help("/fully-branded.html");
}

void tst_frmMainLinks::bindingsOpenTheirPage()
{
    QFETCH(QString, binding);
    QFETCH(QString, raised);
    QFETCH(QString, address);

    frmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const QString& name : raised.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        auto* label = window.findChild<LinkLabel*>(name);
        QVERIFY(label);
        label->raise();
    }

    auto activate = [&] {
        if (auto* action = window.findChild<QAction*>(binding)) {
            action->trigger();
            return true;
        }
        auto* target = window.findChild<QWidget*>(binding);
        if (!target)
            return false;
        // A real click at the middle of the control, delivered to whatever
        // lies there.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          target->mapTo(&window, target->rect().center()));
        return true;
    };

    UrlRecorder browser;
    ModalWatch watch;
    QVERIFY2(activate(), qPrintable(binding));
    QTRY_COMPARE(browser.addresses, QStringList{address});
    QVERIFY(activate());
    QTRY_COMPARE(browser.addresses, QStringList({address, address}));
    // Nothing more is on its way: no event left that could open a third.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(browser.addresses.size(), 2);
    QVERIFY2(browser.plainHttp.isEmpty(), qPrintable(browser.plainHttp.join(' ')));
    QVERIFY2(watch.seen.isEmpty(), qPrintable(watch.seen.join(" | ")));
}

// "About Software" shows a fresh About window, modal over the main window;
// the command returns once it has been closed.
void tst_frmMainLinks::aboutIsModalOverTheMainWindow()
{
    frmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QPointer<QWidget> about;
    QWidget* parent = nullptr;
    bool modal = false;
    ModalWatch watch([&](QWidget* shown) {
        about = shown;
        parent = shown->parentWidget();
        modal = shown->isModal();
        QTest::keyClick(shown, Qt::Key_Escape);
        if (shown->isVisible())
            shown->close();
    });
    window.mnuAbout->trigger();

    QCOMPARE(watch.seen, QStringList{"frmAbout"});
    QCOMPARE(parent, &window);
    QVERIFY(modal);
    QVERIFY2(about.isNull(), "the About window outlived its opening");
    QCOMPARE(window.findChildren<frmAbout*>().size(), 0);
}

// The pointing hand shows over Label14, lblCobrand and lblFullBrand and
// nowhere else in the main window.
void tst_frmMainLinks::pointingHandOnLinkLabelsOnly()
{
    frmMain window;
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    const QStringList links{"Label14", "lblCobrand", "lblFullBrand"};
    QCOMPARE(WidgetHelpers::pointingHandWidgets(window), links);
    QCOMPARE(WidgetHelpers::linkLabels(window), links);
}

RURUDEZ_TEST_MAIN(tst_frmMainLinks)
#include "tst_frmMainLinks.moc"
