// SPDX-License-Identifier: MIT
// What a screen reader learns about the three windows: the accessible name
// and role of every control a person reads or uses, the texts behind the
// result labels, the tab strip's tabs and the links. A reading and the
// refer-a-friend form are also driven through the accessibility interfaces
// alone, the way assistive technology does it over AT-SPI.
#include "FakePlatform.h"
#include "controls/FormStyle.h"
#include "windows/frmAbout.h"
#include "windows/frmMain.h"
#include "controls/LinkLabel.h"
#include "controls/ResultLabel.h"
#include "windows/frmNagScreen2.h"
#include "controls/TabStrip.h"
#include "web/modHelp.h"
#include "web/modTellAFriend.h"
#include "WidgetHelpers.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using modTellAFriend::Field;

// Returns the interface Qt's accessibility layer gives for the object; every check below reads
// names, roles, states and text through it, as an assistive client would, rather than from the
// widget itself.
QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The first object below `root` in the accessibility tree with this name
// and role, as a screen reader finds it.
QAccessibleInterface* find(QAccessibleInterface* root, const QString& name, QAccessible::Role role)
{
    // child(i) can return null, so a missing child ends that branch instead of crashing the
    // search.
    if (!root)
        return nullptr;
    // Both name and role must match: a link and a plain label can carry the same text, and the
    // role picks the intended one.
    if (root->text(QAccessible::Name) == name && root->role() == role)
        return root;
    // Depth first, children in index order, so the first match in tree order wins and later
    // objects with the same name and role are never returned.
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* found = find(root->child(i), name, role))
            return found;
    }
    return nullptr;
}

// Reads the whole text, characters 0 to characterCount, which is what a reader speaks. An object
// without a text interface yields a marker string, so a failed comparison shows that cause instead
// of an empty string.
QString textOf(QAccessibleInterface* object)
{
    QAccessibleTextInterface* text = object ? object->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

// QVERIFY here returns from this helper only. The failure is recorded, but the calling test goes
// on to its next line.
void press(QAccessibleInterface* object)
{
    QVERIFY(object && object->actionInterface());
    // pressAction is the standard action a screen reader triggers in place of a mouse click.
    object->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Taken from the program itself, so the expected link names below follow whatever address it uses.
QString forum()
{
    return modHelp::ForumHomeAddress();
}

// The objects a screen reader finds below `root`, depth first.
QList<QAccessibleInterface*> treeBelow(QAccessibleInterface* root)
{
    // Each child is listed before its own subtree, and null children are skipped. The list
    // therefore holds exactly what a reader reaches by walking child(i) down from the root.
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

// Checks what assistive technology sees and can do, with a fresh FakePlatform per test function
// that records opened URLs and shown messages.
class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void namesAndRoles_data();
    void namesAndRoles();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void resultLabelsGiveTheirText();
    void tabStrip();
    void linksCanBePressed_data();
    void linksCanBePressed();
    void wholeReadingThroughTheTree();
    void readingIsAnnounced();
    void coveredControlsAreHidden_data();
    void coveredControlsAreHidden();
    void resultMenuThroughTheTree();
    void referralThroughTheTree();

private:
    // Made in init() and dropped in cleanup(), so openedUrls and messages only ever hold what the
    // current test function caused.
    std::unique_ptr<FakePlatform> m_platform;
};

// Fonts are registered once for the whole run, before any window is built.
void tst_Accessibility::initTestCase()
{
    FormStyle::registerFonts();
}

void tst_Accessibility::init()
{
    m_platform = std::make_unique<FakePlatform>();
}

void tst_Accessibility::cleanup()
{
    m_platform.reset();
}

void tst_Accessibility::namesAndRoles_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    // Each row is named "window control", e.g. "frmMain txtNameFirst". A window row has an empty
    // control, so namesAndRoles checks the window itself.
    auto row = [](const char* window, const char* control, const QString& name, QAccessible::Role role) {
        QTest::addRow("%s %s", window, control) << window << control << name << int(role);
    };
    using R = QAccessible::Role;
    // The windows themselves: announced as windows by their captions.
    row("frmMain", "", "Rurudez v1.0", R::Window);
    // The about window is announced as a dialog; the other two windows are plain windows.
    row("frmAbout", "", "Rurudez v1.0", R::Dialog);
    row("frmNagScreen2", "", "Rurudez v1.0", R::Window);
    row("frmMain", "txtNameFirst", "Pet's first name", R::EditableText);
    row("frmMain", "txtNameLast", "Pet's surname", R::EditableText);
    row("frmMain", "cmdProceed", "Get My Pet's Numerology Reading", R::Button);
    // The frames that hold pages are announced as borders under page names, which
    // readingIsAnnounced and resultMenuThroughTheTree use to find them.
    row("frmMain", "fraMain", "Input page", R::Border);
    row("frmMain", "fraResult", "Result page", R::Border);
    row("frmMain", "TS", "Interpretation tabs", R::PageTabList);
    row("frmMain", "fraInterpretation1", "Interpretation of First Name", R::Border);
    row("frmMain", "fraInterpretation2", "Interpretation of Last Name", R::Border);
    row("frmMain", "lblResult_0", "First name number", R::StaticText);
    row("frmMain", "lblResult_1", "First name keywords", R::StaticText);
    row("frmMain", "lblResult_2", "First name interpretation", R::StaticText);
    row("frmMain", "lblResult_3", "Surname number", R::StaticText);
    row("frmMain", "lblResult_4", "Surname keywords", R::StaticText);
    row("frmMain", "lblResult_5", "Surname interpretation", R::StaticText);
    row("frmMain", "cmdBack", "Do It Once Again", R::Button);
    row("frmMain", "lblLabel_3", "Enter Your Pet's First Name", R::StaticText);
    row("frmMain", "lblCaption_0", "Keywords", R::StaticText);
    // The link's name is built around the forum address, so a change of address changes the
    // expected name with it.
    row("frmMain", "Label14",
        "The Most Popular Online Mystic Discussion Forum. Click Here To Visit " + forum() + " Now.", R::Link);
    row("frmAbout", "picIcon", "Rurudez icon", R::Graphic);
    row("frmAbout", "Label2", "Rurudez v1.0", R::StaticText);
    row("frmAbout", "lblHomePage", "Click here to visit " + forum(), R::Link);
    row("frmAbout", "lblCoBrand", "Click here for more details", R::Link);
    row("frmAbout", "cmdOK", "OK", R::Button);
    row("frmNagScreen2", "cmdClose", "Exit", R::Button);
    row("frmNagScreen2", "Check1", "Click Here To Visit " + forum() + " Now", R::CheckBox);
    row("frmNagScreen2", "Picture1", "Rurudez icon", R::Graphic);
    // The edit boxes are named by their placeholders, the same texts referralThroughTheTree
    // searches the tree for.
    row("frmNagScreen2", "txtName", modTellAFriend::Placeholder(Field::Name), R::EditableText);
    row("frmNagScreen2", "txtEmail", modTellAFriend::Placeholder(Field::Email), R::EditableText);
    row("frmNagScreen2", "txtFriendEmail", modTellAFriend::Placeholder(Field::FriendEmail), R::EditableText);
    row("frmNagScreen2", "txtFriendName", modTellAFriend::Placeholder(Field::FriendName), R::EditableText);
    row("frmNagScreen2", "txtMessage", modTellAFriend::Placeholder(Field::Message), R::EditableText);
    row("frmNagScreen2", "cmdSubmit", "Refer A Friend Now", R::Button);
    row("frmNagScreen2", "Frame2", "Refer A Friend", R::Grouping);
    row("frmNagScreen2", "lblGoToHome", "Click Here To Visit Vizirureraze", R::Link);
}

// The names screen readers announce, and by which the end-to-end tests
// find the controls: they must not change unnoticed.
void tst_Accessibility::namesAndRoles()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);

    // makeWindow gives frmMain with its result page built, so the result labels and tabs listed
    // above exist without a reading.
    auto form = WidgetHelpers::makeWindow(window);
    // An empty control name selects the window itself.
    auto* widget = control.isEmpty() ? form.get() : form->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* object = accessible(widget);
    QVERIFY(object);
    QCOMPARE(object->text(QAccessible::Name), name);
    QCOMPARE(int(object->role()), role);
}

void tst_Accessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("frmMain") << "frmMain";
    QTest::newRow("frmAbout") << "frmAbout";
    QTest::newRow("frmNagScreen2") << "frmNagScreen2";
}

// Whatever a person can read or use has a name to be announced by.
void tst_Accessibility::everyControlHasAName()
{
    QFETCH(QString, window);
    auto form = WidgetHelpers::makeWindow(window);
    // The form is shown first: isVisible is false for every child of a hidden window, and the loop
    // would skip them all.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    QStringList unnamed;
    int checked = 0;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // Labels and group boxes hold text a person reads.
        const bool reads = qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget);
        // Anything that can take focus, and any button even without focus, is something a person
        // uses.
        const bool used = widget->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(widget);
        if (!(reads || used) || !widget->isVisible() || widget->isWindow())
            continue;
        ++checked;
        if (accessible(widget)->text(QAccessible::Name).isEmpty())
            unnamed.append(widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className());
    }
    // Guards against a walk that checks nothing and so passes trivially: more than five controls
    // must have been looked at.
    QVERIFY(checked > 5);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
}

// A result label is announced by what it holds, and its text and the
// working of its number can be read.
void tst_Accessibility::resultLabelsGiveTheirText()
{
    frmMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.txtNameFirst->setText(QStringLiteral("Charlie"));
    form.txtNameLast->setText(QStringLiteral("Max"));
    form.cmdProceed->click();

    // The first-name number label after reading "Charlie".
    QAccessibleInterface* number = accessible(form.lblResult[0]);
    QCOMPARE(number->text(QAccessible::Name), QStringLiteral("First name number"));
    // Per the description below, Charlie's letters sum to 38, and 3 + 8 = 11 is kept as a master
    // number rather than reduced further.
    QCOMPARE(number->text(QAccessible::Value), QStringLiteral("11"));
    QCOMPARE(textOf(number), QStringLiteral("11"));
    QCOMPARE(number->text(QAccessible::Description),
             QStringLiteral("C 3 + H 8 + A 1 + R 9 + L 3 + I 9 + E 5 = 38, 3 + 8 = 11, kept as a master number."));
    // A result label is read-only and not in the tab order.
    QVERIFY(number->state().readOnly);
    QVERIFY(!number->state().focusable);

    QAccessibleInterface* keywords = accessible(form.lblResult[4]);
    QCOMPARE(textOf(keywords), QStringLiteral("Loving, Peaceful, Thoughtful"));
    QAccessibleTextInterface* text = keywords->textInterface();
    // "Loving, " ends at 8 and "Peaceful" runs from 8 to 16; adding ", " and "Thoughtful" gives 16
    // + 2 + 10 = 28 characters.
    QCOMPARE(text->characterCount(), 28);
    QCOMPARE(text->text(8, 16), QStringLiteral("Peaceful"));

    // The selection is the label's, both ways.
    QCOMPARE(text->selectionCount(), 0);
    // Selection 0 set from 8 to 16 must become the label's own selected text, and reading it back
    // must give the same bounds.
    text->setSelection(0, 8, 16);
    QCOMPARE(form.lblResult[4]->selectedText(), QStringLiteral("Peaceful"));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 8);
    QCOMPARE(end, 16);
    // Removing it through the interface clears it on the label too.
    text->removeSelection(0);
    QVERIFY(!form.lblResult[4]->hasSelectedText());
}

// One name for the strip, whichever tab is selected; one page tab per tab,
// which selects it when pressed.
void tst_Accessibility::tabStrip()
{
    frmMain form;
    // The result page is built without a reading, so the tabs exist with default content.
    form.LoadResultPage();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface* strip = accessible(form.TS);

    QCOMPARE(strip->childCount(), 2);
    QAccessibleInterface* tab1 = strip->child(0);
    QAccessibleInterface* tab2 = strip->child(1);
    QVERIFY(tab1 && tab2);
    QCOMPARE(tab1->text(QAccessible::Name), QStringLiteral("Interpretation of First Name"));
    QCOMPARE(tab2->text(QAccessible::Name), QStringLiteral("Interpretation of Last Name"));
    QCOMPARE(tab1->role(), QAccessible::PageTab);
    QCOMPARE(tab2->parent(), strip);
    QCOMPARE(strip->indexOfChild(tab2), 1);
    // The interface is cached, so asking for the same child twice returns the same pointer;
    // comparing pointers elsewhere depends on this.
    QCOMPARE(strip->child(1), tab2); // the same object each time
    const QRect tab2Rect = tab2->rect();
    // Hit testing at the tab's centre, in the coordinates rect() uses, finds that tab.
    QCOMPARE(strip->childAt(tab2Rect.center().x(), tab2Rect.center().y()), tab2);
    QVERIFY(tab1->state().selected);
    QVERIFY(!tab2->state().selected);

    press(tab2);
    // selectedItem counts from 1: the second tab is 2.
    QCOMPARE(form.TS->selectedItem(), 2);
    QVERIFY(tab2->state().selected);
    QVERIFY(!tab1->state().selected);
    // The surname's frame now lies in front at the spot where the first name's frame sits, so the
    // eye sees the pressed tab's page.
    QCOMPARE(form.fraResult->childAt(form.fraInterpretation1->geometry().center()),
             static_cast<QWidget*>(form.fraInterpretation2));
    // The strip's own name stays fixed whichever tab is selected.
    QCOMPARE(strip->text(QAccessible::Name), QStringLiteral("Interpretation tabs"));

    press(tab1);
    QCOMPARE(form.TS->selectedItem(), 1);
}

void tst_Accessibility::linksCanBePressed_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("procedure"); // what a click on it calls

    QTest::newRow("frmMain Label14") << "frmMain" << "Label14" << "VisitForumHome";
    QTest::newRow("frmMain lblFullBrand") << "frmMain" << "lblFullBrand" << "OpenFullBrandPage";
    QTest::newRow("frmAbout lblHomePage") << "frmAbout" << "lblHomePage" << "VisitForumHome";
    QTest::newRow("frmAbout lblCoBrand") << "frmAbout" << "lblCoBrand" << "OpenFullBrandPage";
    QTest::newRow("frmNagScreen2 lblGoToHome") << "frmNagScreen2" << "lblGoToHome" << "VisitSoftwareDirectory";
}

// What a click on a link label does, a screen reader's press does too.
void tst_Accessibility::linksCanBePressed()
{
    QFETCH(QString, window);
    QFETCH(QString, link);
    QFETCH(QString, procedure);

    // Maps each procedure's name to the function itself, so each row can call the procedure a
    // click should reach.
    const QMap<QString, void (*)()> procedures = {
        {QStringLiteral("VisitForumHome"), &modHelp::VisitForumHome},
        {QStringLiteral("OpenFullBrandPage"), &modHelp::OpenFullBrandPage},
        {QStringLiteral("VisitSoftwareDirectory"), &modHelp::VisitSoftwareDirectory},
    };
    // Called directly first to learn the single URL it opens on the fake platform.
    procedures.value(procedure)();
    const QList<QUrl> expected = m_platform->openedUrls;
    QCOMPARE(expected.size(), 1);
    // Cleared so that only the press below is compared against it.
    m_platform->openedUrls.clear();

    auto form = WidgetHelpers::makeWindow(window);
    QAccessibleInterface* object = accessible(form->findChild<QWidget*>(link));
    // The label must report itself as a link before being pressed.
    QVERIFY(object->state().linked);
    press(object);
    // The press must open exactly that one URL, no more and no other.
    QCOMPARE(m_platform->openedUrls, expected);
}

// A screen reader user fills in both names, presses the button, reads both
// readings and goes back, all through the accessibility tree.
void tst_Accessibility::wholeReadingThroughTheTree()
{
    frmMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface* root = accessible(&form);

    QAccessibleInterface* first = find(root, QStringLiteral("Pet's first name"), QAccessible::EditableText);
    QAccessibleInterface* last = find(root, QStringLiteral("Pet's surname"), QAccessible::EditableText);
    QVERIFY(first && last);
    // Inserting at position 0 of an empty box types the whole name, as a reader's editable-text
    // call does.
    first->editableTextInterface()->insertText(0, QStringLiteral("Charlie"));
    last->editableTextInterface()->insertText(0, QStringLiteral("Max"));
    press(find(root, QStringLiteral("Get My Pet's Numerology Reading"), QAccessible::Button));
    // QTRY_COMPARE waits, since the reading may appear only after queued events have run.
    QTRY_COMPARE(textOf(find(root, QStringLiteral("First name number"), QAccessible::StaticText)),
                 QStringLiteral("11"));
    QCOMPARE(textOf(find(root, QStringLiteral("First name keywords"), QAccessible::StaticText)),
             QStringLiteral("Hyper active, Magnetic, Impractical"));
    QVERIFY(textOf(find(root, QStringLiteral("First name interpretation"), QAccessible::StaticText))
                .startsWith(QStringLiteral("This pet may live in his own world.")));

    // The surname's reading is on the second tab, reached by pressing its page tab in the tree.
    press(find(root, QStringLiteral("Interpretation of Last Name"), QAccessible::PageTab));
    QCOMPARE(form.TS->selectedItem(), 2);
    QCOMPARE(textOf(find(root, QStringLiteral("Surname number"), QAccessible::StaticText)), QStringLiteral("2"));
    QCOMPARE(textOf(find(root, QStringLiteral("Surname keywords"), QAccessible::StaticText)),
             QStringLiteral("Loving, Peaceful, Thoughtful"));

    press(find(root, QStringLiteral("Do It Once Again"), QAccessible::Button));
    // Going back must empty the first name's box; it is waited for the same way.
    QTRY_COMPARE(first->text(QAccessible::Value), QString());
    // No message box was shown at any step.
    QVERIFY(m_platform->messages.isEmpty());
}

// When a reading comes up, the focus is on the first name's tab, which
// tells a screen reader the number, the keywords and the interpretation;
// the surname's tab tells its own. (That the reader is told without another
// key, over AT-SPI, is shown end to end.)
void tst_Accessibility::readingIsAnnounced()
{
    frmMain form;
    // The result page is built before the window is shown, so the tab strip exists before any
    // reading.
    form.LoadResultPage();
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QAccessibleInterface* strip = accessible(form.TS);
    // Before a reading the tab has no description.
    QCOMPARE(strip->child(0)->text(QAccessible::Description), QString());

    QTest::keyClicks(form.txtNameFirst, QStringLiteral("Charlie"));
    QTest::keyClicks(form.txtNameLast, QStringLiteral("Max"));
    // Alt+G from the surname box, as a keyboard user would; the focus is then expected to move to
    // the tab strip.
    QTest::keyClick(form.txtNameLast, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), form.TS);

    QAccessibleInterface* first = strip->child(0);
    QCOMPARE(first->text(QAccessible::Name), QStringLiteral("Interpretation of First Name"));
    QVERIFY(first->state().focused);
    // A tab's description is "Name number N. Keywords: K. Interpretation: " followed by the text
    // of the matching interpretation label.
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

    // Right arrow moves the focus to the second tab, and the focused state follows it.
    QTest::keyClick(form.TS, Qt::Key_Right);
    QVERIFY(second->state().focused);
    QVERIFY(!first->state().focused);

    // A new reading replaces what the tabs tell.
    QTest::keyClick(form.TS, Qt::Key_D, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), form.txtNameFirst);
    // keyClicks adds to what is in the box, so this relies on going back having emptied both
    // boxes.
    QTest::keyClicks(form.txtNameFirst, QStringLiteral("Bo"));
    QTest::keyClicks(form.txtNameLast, QStringLiteral("Bo"));
    QTest::keyClick(form.txtNameLast, Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), form.TS);
    // The same name in both boxes gives both tabs the same number, 8, replacing the earlier 11 and
    // 2.
    QVERIFY(first->text(QAccessible::Description).startsWith(QStringLiteral("Name number 8. ")));
    QVERIFY(second->text(QAccessible::Description).startsWith(QStringLiteral("Name number 8. ")));
    QVERIFY(m_platform->messages.isEmpty());
}

void tst_Accessibility::coveredControlsAreHidden_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("shown");   // in front of the one they share their place with
    QTest::addColumn<QStringList>("covered"); // behind it

    // Before any reading the input page, the first interpretation and the full-brand label are in
    // front of their partners.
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
void tst_Accessibility::coveredControlsAreHidden()
{
    QFETCH(QString, state);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, covered);

    frmMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Every state except the input page and the co-brand one needs a reading first.
    if (state != QLatin1String("input page") && state != QLatin1String("co-brand")) {
        form.txtNameFirst->setText(QStringLiteral("Charlie"));
        form.txtNameLast->setText(QStringLiteral("Max"));
        form.cmdProceed->click();
        // "tab 2" and "back" both select the second tab; "back" then returns to the input page,
        // which leaves the surname's frame in front inside the result page.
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

    // Every listed widget must be visible in Qt's sense, so being covered here is a matter of
    // stacking, not of hiding.
    for (const QString& name : shown + covered) {
        auto* widget = form.findChild<QWidget*>(name);
        QVERIFY2(widget && widget->isVisible(), qPrintable(name));
        const bool isShown = shown.contains(name);
        // The eye sees the same: the shown one lies in front.
        QWidget* container = widget->parentWidget();
        // At the widget's centre its container finds the widget, or one of its descendants, only
        // when it lies in front.
        QWidget* seen = container->childAt(widget->geometry().center());
        QCOMPARE(seen && (seen == widget || widget->isAncestorOf(seen)), isShown);

        QAccessibleInterface* object = accessible(widget);
        // The invisible state follows covering alone, not Qt visibility.
        QVERIFY2(object->state().invisible != isShown, qPrintable(name));
        QAccessibleInterface* parent = accessible(container);
        // The covered object still names its container as parent, but the container neither gives
        // it an index nor lists it.
        QCOMPARE(object->parent(), parent);
        QCOMPARE(parent->indexOfChild(object) >= 0, isShown);
        bool listed = false;
        // The child list is walked separately from indexOfChild, since a reader may use either to
        // find children.
        for (int i = 0; i < parent->childCount(); ++i)
            listed = listed || parent->child(i) == object;
        QVERIFY2(listed == isShown, qPrintable(name));
    }

    // Nothing behind reaches the reader through the tree: the sample texts
    // of the result page at start, the covered offer.
    QStringList reachable;
    // Collects the object names of everything a walk from the window reaches.
    for (QAccessibleInterface* object : treeBelow(accessible(&form))) {
        if (QObject* control = object->object())
            reachable.append(control->objectName());
    }
    for (const QString& name : covered) {
        QVERIFY2(!reachable.contains(name), qPrintable(name));
        // Nothing inside a covered widget may be reachable either.
        for (QWidget* inside : form.findChild<QWidget*>(name)->findChildren<QWidget*>())
            QVERIFY2(!reachable.contains(inside->objectName()), qPrintable(inside->objectName()));
    }
    for (const QString& name : shown) {
        // Unless the one it lies in is covered itself.
        auto* widget = form.findChild<QWidget*>(name);
        // A shown widget inside a covered one is not reachable. On the input page, for example,
        // the first interpretation frame lies in front of its partner but inside the result page,
        // which lies behind the input page.
        const bool inCovered = std::any_of(covered.cbegin(), covered.cend(), [&](const QString& behind) {
            return form.findChild<QWidget*>(behind)->isAncestorOf(widget);
        });
        // Reachable exactly when no covered widget holds it.
        QVERIFY2(reachable.contains(name) != inCovered, qPrintable(name));
    }
}

// The result page's context menu, opened from the keyboard, is found in the
// accessibility tree and its commands can be used from there.
void tst_Accessibility::resultMenuThroughTheTree()
{
    frmMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QAccessibleInterface* root = accessible(&form);
    form.txtNameFirst->setText(QStringLiteral("Charlie"));
    form.txtNameLast->setText(QStringLiteral("Max"));
    form.cmdProceed->click();
    // A known text on the clipboard, so the copy is seen to replace it.
    QApplication::clipboard()->setText(QStringLiteral("before"));

    // While the menu is closed its items are not in the tree.
    QVERIFY(!find(root, QStringLiteral("Copy Reading"), QAccessible::MenuItem));
    // Shift+F10 on the tab strip opens the context menu from the keyboard.
    QTest::keyClick(form.TS, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), form.mnuResult);
    QAccessibleInterface* menu = accessible(form.mnuResult);
    QAccessibleInterface* page = find(root, QStringLiteral("Result page"), QAccessible::Border);
    QVERIFY(page);
    // The open menu appears in the tree as a child of the result page, not as a separate window.
    QVERIFY(page->indexOfChild(menu) >= 0);
    QVERIFY(!menu->state().invisible);
    QAccessibleInterface* copy = find(root, QStringLiteral("Copy Reading"), QAccessible::MenuItem);
    QVERIFY(copy);
    QVERIFY(find(root, QStringLiteral("Save Reading As..."), QAccessible::MenuItem));
    QVERIFY(find(root, QStringLiteral("Print Reading..."), QAccessible::MenuItem));
    press(copy);
    // Pressing the item copies the reading's full text.
    QTRY_COMPARE(QApplication::clipboard()->text(), form.ReadingText());
    // Once closed, the menu leaves the tree again.
    form.mnuResult->close();
    // Once the menu is closed, its items leave the tree.
    QVERIFY(!find(root, QStringLiteral("Copy Reading"), QAccessible::MenuItem));
}

// The refer-a-friend form, filled in and sent through the tree.
void tst_Accessibility::referralThroughTheTree()
{
    frmNagScreen2 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface* root = accessible(&form);

    // Four fields are filled in; the message box is left as it is.
    const QList<std::pair<QString, const char*>> fields = {
        {modTellAFriend::Placeholder(Field::Name), "Ann"},
        {modTellAFriend::Placeholder(Field::Email), "ann@example.org"},
        {modTellAFriend::Placeholder(Field::FriendName), "Bob"},
        {modTellAFriend::Placeholder(Field::FriendEmail), "bob@example.org"},
    };
    for (const auto& [name, value] : fields) {
        QAccessibleInterface* box = find(root, name, QAccessible::EditableText);
        QVERIFY2(box, qPrintable(name));
        // An empty box reports its placeholder as its value.
        QCOMPARE(box->text(QAccessible::Value), name); // the placeholder
        // Setting the value through the interface is how a reader types.
        box->setText(QAccessible::Value, QLatin1String(value));
    }
    press(find(root, QStringLiteral("Refer A Friend Now"), QAccessible::Button));
    // Sending opens exactly one URL, whose query carries the form.
    QTRY_COMPARE(m_platform->openedUrls.size(), 1);
    const QUrlQuery query(m_platform->openedUrls.constFirst());
    // The query keys are fixed: taf1 carries the sender's name and taf5 the friend's address,
    // compared after full decoding.
    QCOMPARE(query.queryItemValue(QStringLiteral("taf1"), QUrl::FullyDecoded), QStringLiteral("Ann"));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf5"), QUrl::FullyDecoded), QStringLiteral("bob@example.org"));
    QVERIFY(m_platform->messages.isEmpty());
}

RURUDEZ_TEST_MAIN(tst_Accessibility)
#include "tst_Accessibility.moc"
