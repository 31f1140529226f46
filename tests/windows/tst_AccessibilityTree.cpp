// SPDX-License-Identifier: MIT
// The windows driven through the accessibility interfaces alone, the way
// assistive technology does it over AT-SPI: a whole reading, what its tabs
// announce, what the tree keeps from the reader when it is covered, the
// result page's menu and the refer-a-friend form.
#include "AccessibleHelpers.h"
#include "WindowsTestCase.h"
#include "windows/frmMain.h"
#include "controls/LinkLabel.h"
#include "controls/ResultLabel.h"
#include "windows/frmNagScreen2.h"
#include "controls/TabStrip.h"
#include "web/modTellAFriend.h"
#include "TestMain.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

#include <algorithm>

using namespace AccessibleHelpers;

namespace {

using modTellAFriend::Field;

// The first object below `root` in the accessibility tree with this name
// and role, as a screen reader finds it.
QAccessibleInterface* find(QAccessibleInterface* root, const QString& name, QAccessible::Role role)
{
    if (!root)
        return nullptr;
    if (root->text(QAccessible::Name) == name && root->role() == role)
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* found = find(root->child(i), name, role))
            return found;
    }
    return nullptr;
}

// The objects a screen reader finds below `root`, depth first.
QList<QAccessibleInterface*> treeBelow(QAccessibleInterface* root)
{
    QList<QAccessibleInterface*> found;
    for (int i = 0; root && i < root->childCount(); ++i) {
        if (QAccessibleInterface* child = root->child(i)) {
            found.append(child);
            found.append(treeBelow(child));
        }
    }
    return found;
}

} // namespace

class tst_AccessibilityTree : public WindowsTestCase {
    Q_OBJECT

private slots:
    void wholeReadingThroughTheTree();
    void readingIsAnnounced();
    void coveredControlsAreHidden_data();
    void coveredControlsAreHidden();
    void resultMenuThroughTheTree();
    void referralThroughTheTree();
};

// A screen reader user fills in both names, presses the button, reads both
// readings and goes back, all through the accessibility tree.
void tst_AccessibilityTree::wholeReadingThroughTheTree()
{
    frmMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface* root = accessible(&form);

    QAccessibleInterface* first = find(root, QStringLiteral("Enter Your Pet's First Name"), QAccessible::EditableText);
    QAccessibleInterface* last = find(root, QStringLiteral("Enter Your Pet's Surname (Your Family Name)"), QAccessible::EditableText);
    QVERIFY(first && last);
    first->editableTextInterface()->insertText(0, QStringLiteral("Charlie"));
    last->editableTextInterface()->insertText(0, QStringLiteral("Max"));
    press(find(root, QStringLiteral("Get My Pet's Numerology Reading"), QAccessible::Button));
    QTRY_COMPARE(textOf(find(root, QStringLiteral("First name number"), QAccessible::StaticText)),
                 QStringLiteral("11"));
    QCOMPARE(textOf(find(root, QStringLiteral("First name keywords"), QAccessible::StaticText)),
             QStringLiteral("Hyper active, Magnetic, Impractical"));
    QVERIFY(textOf(find(root, QStringLiteral("First name interpretation"), QAccessible::StaticText))
                .startsWith(QStringLiteral("This pet may live in his own world.")));

    press(find(root, QStringLiteral("Interpretation of Last Name"), QAccessible::PageTab));
    QCOMPARE(form.TS->selectedItem(), 2);
    QCOMPARE(textOf(find(root, QStringLiteral("Surname number"), QAccessible::StaticText)), QStringLiteral("2"));
    QCOMPARE(textOf(find(root, QStringLiteral("Surname keywords"), QAccessible::StaticText)),
             QStringLiteral("Loving, Peaceful, Thoughtful"));

    press(find(root, QStringLiteral("Do It Once Again"), QAccessible::Button));
    QTRY_COMPARE(first->text(QAccessible::Value), QString());
    QVERIFY(m_platform->messages.isEmpty());
}

// When a reading comes up, the focus is on the first name's tab, which
// tells a screen reader the number, the keywords and the interpretation;
// the surname's tab tells its own. (That the reader is told without another
// key, over AT-SPI, is shown end to end.)
void tst_AccessibilityTree::readingIsAnnounced()
{
    frmMain form;
    form.LoadResultPage();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QAccessibleInterface* strip = accessible(form.TS);
    QCOMPARE(strip->child(0)->text(QAccessible::Description), QString());

    QTest::keyClicks(form.txtNameFirst, QStringLiteral("Charlie"));
    QTest::keyClicks(form.txtNameLast, QStringLiteral("Max"));
    QTest::keyClick(form.txtNameLast, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), form.TS);

    QAccessibleInterface* first = strip->child(0);
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Interpretation of First Name"));
    QVERIFY(first->state().focused);
    QCOMPARE(first->text(QAccessible::Description),
             QStringLiteral("Name number 11. Keywords: Hyper active, Magnetic, Impractical. Interpretation: ")
                 + form.lblResult[2]->text());
    QAccessibleInterface* second = strip->child(1);
    QCOMPARE(second->text(QAccessible::Description),
             QStringLiteral("Name number 2. Keywords: Loving, Peaceful, Thoughtful. Interpretation: ")
                 + form.lblResult[5]->text());
    QVERIFY(form.lblResult[5]->text().startsWith(QStringLiteral("This pet")));
    // The working behind each number stays its description.
    QCOMPARE(accessible(form.lblResult[3])->text(QAccessible::Description),
             QStringLiteral("M 4 + A 1 + X 6 = 11, 1 + 1 = 2."));

    QTest::keyClick(form.TS, Qt::Key_Right);
    QVERIFY(second->state().focused);
    QVERIFY(!first->state().focused);

    // A new reading replaces what the tabs tell.
    QTest::keyClick(form.TS, Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), form.txtNameFirst);
    QTest::keyClicks(form.txtNameFirst, QStringLiteral("Bo"));
    QTest::keyClicks(form.txtNameLast, QStringLiteral("Bo"));
    QTest::keyClick(form.txtNameLast, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), form.TS);
    QVERIFY(first->text(QAccessible::Description).startsWith(QStringLiteral("Name number 8. ")));
    QVERIFY(second->text(QAccessible::Description).startsWith(QStringLiteral("Name number 8. ")));
    QVERIFY(m_platform->messages.isEmpty());
}

void tst_AccessibilityTree::coveredControlsAreHidden_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("shown");   // in front of the one they share their place with
    QTest::addColumn<QStringList>("covered"); // behind it

    QTest::newRow("input page") << "input page" << QStringList{"fraMain", "fraInterpretation1", "lblFullBrand"}
                                << QStringList{"fraResult", "fraInterpretation2", "lblCobrand"};
    QTest::newRow("first name's reading")
        << "tab 1" << QStringList{"fraResult", "fraInterpretation1"} << QStringList{"fraMain", "fraInterpretation2"};
    QTest::newRow("surname's reading")
        << "tab 2" << QStringList{"fraResult", "fraInterpretation2"} << QStringList{"fraMain", "fraInterpretation1"};
    QTest::newRow("back on the input page")
        << "back" << QStringList{"fraMain", "fraInterpretation2"} << QStringList{"fraResult", "fraInterpretation1"};
    QTest::newRow("co-branding offer in front")
        << "co-brand" << QStringList{"lblCobrand"} << QStringList{"lblFullBrand"};
}

// What the eye cannot see behind the control in front, a screen reader does
// not read: the covered one reports neither visible nor showing and is not
// among its container's children; nothing changes for the eye.
void tst_AccessibilityTree::coveredControlsAreHidden()
{
    QFETCH(QString, state);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, covered);

    frmMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (state != QLatin1String("input page") && state != QLatin1String("co-brand")) {
        form.txtNameFirst->setText(QStringLiteral("Charlie"));
        form.txtNameLast->setText(QStringLiteral("Max"));
        form.cmdProceed->click();
        if (state != QLatin1String("tab 1"))
            form.TS->setSelectedItem(2);
        if (state == QLatin1String("back"))
            form.cmdBack->click();
    }
    if (state == QLatin1String("co-brand"))
        form.lblCobrand->raise();
    // Before any reading: the result page built, behind the input page.
    if (state == QLatin1String("input page"))
        form.LoadResultPage();

    for (const QString& name : shown + covered) {
        auto* widget = form.findChild<QWidget*>(name);
        QVERIFY2(widget && widget->isVisible(), qPrintable(name));
        const bool isShown = shown.contains(name);
        // The eye sees the same: the shown one lies in front.
        QWidget* container = widget->parentWidget();
        QWidget* seen = container->childAt(widget->geometry().center());
        QCOMPARE(seen && (seen == widget || widget->isAncestorOf(seen)), isShown);

        QAccessibleInterface* object = accessible(widget);
        QVERIFY2(object->state().invisible != isShown, qPrintable(name));
        QAccessibleInterface* parent = accessible(container);
        QCOMPARE(object->parent(), parent);
        QCOMPARE(parent->indexOfChild(object) >= 0, isShown);
        bool listed = false;
        for (int i = 0; i < parent->childCount(); ++i)
            listed = listed || parent->child(i) == object;
        QVERIFY2(listed == isShown, qPrintable(name));
        // A reader that asks past either end of the list gets nothing.
        QVERIFY(!parent->child(-1));
        QVERIFY(!parent->child(parent->childCount()));
    }

    // Nothing behind reaches the reader through the tree: the sample texts
    // of the result page at start, the covered offer.
    QStringList reachable;
    for (QAccessibleInterface* object : treeBelow(accessible(&form))) {
        if (QObject* control = object->object())
            reachable.append(control->objectName());
    }
    for (const QString& name : covered) {
        QVERIFY2(!reachable.contains(name), qPrintable(name));
        for (QWidget* inside : form.findChild<QWidget*>(name)->findChildren<QWidget*>())
            QVERIFY2(!reachable.contains(inside->objectName()), qPrintable(inside->objectName()));
    }
    for (const QString& name : shown) {
        // Unless the one it lies in is covered itself.
        auto* widget = form.findChild<QWidget*>(name);
        const bool inCovered = std::any_of(covered.cbegin(), covered.cend(), [&](const QString& behind) {
            return form.findChild<QWidget*>(behind)->isAncestorOf(widget);
        });
        QVERIFY2(reachable.contains(name) != inCovered, qPrintable(name));
    }
}

// The result page's context menu, opened from the keyboard, is found in the
// accessibility tree and its commands can be used from there.
void tst_AccessibilityTree::resultMenuThroughTheTree()
{
    frmMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QAccessibleInterface* root = accessible(&form);
    form.txtNameFirst->setText(QStringLiteral("Charlie"));
    form.txtNameLast->setText(QStringLiteral("Max"));
    form.cmdProceed->click();
    QApplication::clipboard()->setText(QStringLiteral("before"));

    QVERIFY(!find(root, QStringLiteral("Copy Reading"), QAccessible::MenuItem));
    QTest::keyClick(form.TS, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), form.mnuResult);
    QAccessibleInterface* menu = accessible(form.mnuResult);
    QAccessibleInterface* page = find(root, QStringLiteral("Result page"), QAccessible::Pane);
    QVERIFY(page);
    QVERIFY(page->indexOfChild(menu) >= 0);
    QVERIFY(!menu->state().invisible);
    QAccessibleInterface* copy = find(root, QStringLiteral("Copy Reading"), QAccessible::MenuItem);
    QVERIFY(copy);
    QVERIFY(find(root, QStringLiteral("Save Reading As..."), QAccessible::MenuItem));
    QVERIFY(find(root, QStringLiteral("Print Reading..."), QAccessible::MenuItem));
    press(copy);
    QTRY_COMPARE(QApplication::clipboard()->text(), form.ReadingText());
    // Once closed, the menu leaves the tree again.
    form.mnuResult->close();
    QVERIFY(!find(root, QStringLiteral("Copy Reading"), QAccessible::MenuItem));
}

// The refer-a-friend form, filled in and sent through the tree.
void tst_AccessibilityTree::referralThroughTheTree()
{
    frmNagScreen2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface* root = accessible(&form);

    const QList<std::pair<QString, const char*>> fields = {
        {modTellAFriend::Placeholder(Field::Name), "Ann"},
        {modTellAFriend::Placeholder(Field::Email), "ann@example.org"},
        {modTellAFriend::Placeholder(Field::FriendName), "Bob"},
        {modTellAFriend::Placeholder(Field::FriendEmail), "bob@example.org"},
    };
    for (const auto& [name, value] : fields) {
        QAccessibleInterface* box = find(root, name, QAccessible::EditableText);
        QVERIFY2(box, qPrintable(name));
        QCOMPARE(box->text(QAccessible::Value), name); // the placeholder
        box->setText(QAccessible::Value, QLatin1String(value));
    }
    press(find(root, QStringLiteral("Refer A Friend Now"), QAccessible::Button));
    QTRY_COMPARE(m_platform->openedUrls.size(), 1);
    const QUrlQuery query(m_platform->openedUrls.constFirst());
    QCOMPARE(query.queryItemValue(QStringLiteral("taf1"), QUrl::FullyDecoded), QStringLiteral("Ann"));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf5"), QUrl::FullyDecoded), QStringLiteral("bob@example.org"));
    QVERIFY(m_platform->messages.isEmpty());
}

RURUDEZ_TEST_MAIN(tst_AccessibilityTree)
#include "tst_AccessibilityTree.moc"
