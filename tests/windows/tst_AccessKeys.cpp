// SPDX-License-Identifier: MIT
// Every access key comes from its caption, in every language: within one
// menu, one menu bar and the page a window shows no letter is used twice,
// and Alt with a button's or a menu-bar entry's letter, or a menu item's
// letter in its open menu, runs that very command. The check walks every
// window that is open and every menu it owns, so a window or menu the
// program adds is checked as soon as it is opened here.
#include "ChosenLanguage.h"
#include "FakePlatform.h"
#include "TestMain.h"
#include "controls/FormStyle.h"
#include "controls/NameListBox.h"
#include "controls/SharedPlace.h"
#include "reading/Language.h"
#include "windows/frmAbout.h"
#include "windows/frmCompare.h"
#include "windows/frmMain.h"
#include "windows/frmNagScreen2.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

QKeySequence accessKey(const QString& caption)
{
    return QKeySequence::mnemonic(caption);
}

QString where(const QObject* object, const QString& caption)
{
    return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(object->metaObject()->className()),
                                              object->objectName(), caption);
}

// Seen by the user: neither the control nor a container of it lies behind
// a sibling that shares its place.
bool isSeen(const QWidget* control)
{
    for (const QWidget* part = control; part && !part->isWindow(); part = part->parentWidget()) {
        if (SharedPlace::isCovered(part))
            return false;
    }
    return control->isVisibleTo(control->window());
}

// Shows the page that holds `control`: each container up to the window is
// raised, as the program raises a page.
void bringForward(QWidget* control)
{
    for (QWidget* part = control; part && !part->isWindow(); part = part->parentWidget())
        part->raise();
}

QList<QAbstractButton*> buttonsWithKeys(const QWidget* window)
{
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!accessKey(button->text()).isEmpty())
            buttons.append(button);
    }
    return buttons;
}

QList<QAction*> entriesWithKeys(const QList<QAction*>& actions)
{
    QList<QAction*> entries;
    for (QAction* action : actions) {
        if (action->isVisible() && !action->isSeparator() && !accessKey(action->text()).isEmpty())
            entries.append(action);
    }
    return entries;
}

// The program's commands run no further: only the key's arrival is watched.
void quieten(QWidget* window)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    for (QAction* action : window->findChildren<QAction*>())
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
}

// The window active again, as it is for a user after a menu has closed.
bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void pressAlt(QWidget* window, const QKeySequence& key)
{
    activate(window);
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, Qt::Key(key[0].key()), Qt::AltModifier);
}

} // namespace

class tst_AccessKeys : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { FormStyle::registerFonts(); }
    void cleanup()
    {
        Language::Uninstall();
        ForgetChosenLanguage();
    }

    void eachKeyOnceAndToItsCommand_data();
    void eachKeyOnceAndToItsCommand();

private:
    QStringList checkWindow(QWidget* window);
    QStringList checkMenu(QWidget* window, QMenu* menu);
};

void tst_AccessKeys::eachKeyOnceAndToItsCommand_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("en") << QByteArray("en");
    QTest::newRow("de") << QByteArray("de");
    QTest::newRow("fr") << QByteArray("fr");
}

void tst_AccessKeys::eachKeyOnceAndToItsCommand()
{
    QFETCH(QByteArray, language);
    ChooseLanguage(language);
    QCOMPARE(Language::Install(), QString::fromLatin1(language));

    FakePlatform platform;
    frmMain main;
    // After a reading every command of the main window is available.
    main.txtNameFirst->setText(QStringLiteral("Charlie"));
    main.txtNameLast->setText(QStringLiteral("Max"));
    main.cmdProceed->click();
    frmAbout about;
    frmNagScreen2 exit;
    // With names listed and one chosen, every button of it is available.
    frmCompare compare{QStringLiteral("Max")};
    compare.txtNames->setPlainText(QStringLiteral("Bella\nLuna"));
    compare.grdNames->setCurrentIndex(compare.grdNames->model()->index(0, 0));
    main.show();
    about.show();
    exit.show();
    compare.show();

    QStringList problems;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || qobject_cast<QMenu*>(window))
            continue;
        quieten(window);
        problems += checkWindow(window);
        // The program's own menus, each named; Qt's own (the menu bar's
        // overflow) are not.
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            if (!menu->objectName().isEmpty())
                problems += checkMenu(window, menu);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// Each page the window can show, as each button's page comes forward: the
// buttons seen there and the menu-bar entries all have keys of their own
// (a button may take the letter of a menu-bar command, not of a menu, and
// then wins it on its page), and each key reaches its own caption.
QStringList tst_AccessKeys::checkWindow(QWidget* window)
{
    QStringList problems;
    const QList<QAbstractButton*> buttons = buttonsWithKeys(window);
    QMenuBar* bar = window->findChild<QMenuBar*>();
    const QList<QAction*> entries = bar ? entriesWithKeys(bar->actions()) : QList<QAction*>();

    for (QAbstractButton* shown : buttons) {
        bringForward(shown);
        if (!activate(window))
            return {where(window, QStringLiteral("never became active"))};

        QHash<QKeySequence, QObject*> owners;
        for (QAction* entry : entries) {
            const QKeySequence key = accessKey(entry->text());
            if (owners.contains(key))
                problems << where(bar, entry->text()) + QStringLiteral(": its key is used twice in the menu bar");
            owners.insert(key, entry);
        }
        for (QAbstractButton* button : buttons) {
            if (!isSeen(button))
                continue;
            const QKeySequence key = accessKey(button->text());
            auto* entry = qobject_cast<QAction*>(owners.value(key));
            if (qobject_cast<QAbstractButton*>(owners.value(key)) || (entry && entry->menu()))
                problems << where(button, button->text()) + QStringLiteral(": its key is used twice on its page");
            owners.insert(key, button);
        }

        for (auto owner = owners.cbegin(); owner != owners.cend(); ++owner) {
            if (auto* button = qobject_cast<QAbstractButton*>(owner.value())) {
                QSignalSpy clicks(button, &QAbstractButton::clicked);
                pressAlt(window, owner.key());
                if (!clicks.wait(1000) && clicks.isEmpty())
                    problems << where(button, button->text()) + QStringLiteral(": its key does not press it");
                continue;
            }
            auto* entry = qobject_cast<QAction*>(owner.value());
            QSignalSpy triggers(entry, &QAction::triggered);
            pressAlt(window, owner.key());
            if (QMenu* menu = entry->menu()) {
                if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 1000))
                    problems << where(menu, entry->text()) + QStringLiteral(": its key does not open it");
                menu->close();
                bar->setActiveAction(nullptr);
            } else if (!QTest::qWaitFor([&triggers] { return !triggers.isEmpty(); }, 1000)) {
                problems << where(bar, entry->text()) + QStringLiteral(": its key does not run it");
            }
        }
        bringForward(shown);
    }
    return problems;
}

// In an open menu each item's letter is its own and runs it.
QStringList tst_AccessKeys::checkMenu(QWidget* window, QMenu* menu)
{
    QStringList problems;
    const QList<QAction*> items = entriesWithKeys(menu->actions());
    QSet<QKeySequence> keys;
    for (QAction* item : items) {
        const QKeySequence key = accessKey(item->text());
        if (keys.contains(key))
            problems << where(menu, item->text()) + QStringLiteral(": its key is used twice in the menu");
        keys.insert(key);
    }
    for (QAction* item : items) {
        if (!item->isEnabled())
            continue;
        QSignalSpy triggers(item, &QAction::triggered);
        activate(window);
        menu->popup(window->mapToGlobal(QPoint(20, 20)));
        if (!QTest::qWaitForWindowExposed(menu))
            return problems << where(menu, menu->title()) + QStringLiteral(": does not open");
        const QChar letter(char16_t(accessKey(item->text())[0].key()));
        QTest::keyClick(menu, letter.toLower().toLatin1());
        if (!QTest::qWaitFor([&triggers] { return !triggers.isEmpty(); }, 1000))
            problems << where(menu, item->text()) + QStringLiteral(": its letter does not run it");
        menu->close();
    }
    return problems;
}

RURUDEZ_TEST_MAIN(tst_AccessKeys)
#include "tst_AccessKeys.moc"
