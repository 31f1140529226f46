// SPDX-License-Identifier: MIT
// What a screen reader learns about the three windows: the accessible name
// and role of every control a person reads or uses, the texts behind the
// result labels, the tab strip's tabs and the links.
#include "AccessibleHelpers.h"
#include "WindowsTestCase.h"
#include "windows/frmMain.h"
#include "controls/LinkLabel.h"
#include "controls/ResultLabel.h"
#include "controls/TabStrip.h"
#include "web/modHelp.h"
#include "web/modTellAFriend.h"
#include "WidgetHelpers.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace AccessibleHelpers;

namespace {

using modTellAFriend::Field;

// The forum address comes from modHelp::ForumHomeAddress, so the expected names in the rows below
// change with it and are not fixed strings.
QString forum()
{
    return modHelp::ForumHomeAddress();
}

} // namespace

class tst_AccessibilityNames : public WindowsTestCase {
    Q_OBJECT

private slots:
    void namesAndRoles_data();
    void namesAndRoles();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void resultLabelsGiveTheirText();
    void tabStrip();
    void linksCanBePressed_data();
    void linksCanBePressed();
};

// One row per control. The window string is passed to WidgetHelpers::makeWindow and the control
// string to findChild by object name. An empty control string stands for the window itself.
void tst_AccessibilityNames::namesAndRoles_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    auto row = [](const char* window, const char* control, const QString& name, QAccessible::Role role) {
        // The tag is "window control", for example "frmMain cmdProceed". A window's own row gets a
        // tag ending in a space, such as "frmMain ". The role is stored as an int because the
        // column is declared int.
        QTest::addRow("%s %s", window, control) << window << control << name << int(role);
    };
    using R = QAccessible::Role;
    // The windows themselves: announced as windows by their captions.
    row("frmMain", "", "Rurudez v1.0", R::Window);
    // Of the three windows, only frmAbout is expected to be announced as a Dialog rather than a
    // Window.
    row("frmAbout", "", "Rurudez v1.0", R::Dialog);
    row("frmNagScreen2", "", "Rurudez v1.0", R::Window);
    row("frmMain", "txtNameFirst", "Enter Your Pet's First Name", R::EditableText);
    row("frmMain", "txtNameLast", "Enter Your Pet's Surname (Your Family Name)", R::EditableText);
    row("frmMain", "cmdProceed", "Get My Pet's Numerology Reading", R::Button);
    row("frmMain", "fraMain", "Input page", R::Pane);
    row("frmMain", "fraResult", "Result page", R::Pane);
    row("frmMain", "TS", "Interpretation tabs", R::PageTabList);
    row("frmMain", "fraInterpretation1", "Interpretation of First Name", R::Pane);
    row("frmMain", "fraInterpretation2", "Interpretation of Last Name", R::Pane);
    row("frmMain", "lblResult_0", "First name number", R::StaticText);
    row("frmMain", "lblResult_1", "First name keywords", R::StaticText);
    row("frmMain", "lblResult_2", "First name interpretation", R::StaticText);
    row("frmMain", "lblResult_3", "Surname number", R::StaticText);
    row("frmMain", "lblResult_4", "Surname keywords", R::StaticText);
    row("frmMain", "lblResult_5", "Surname interpretation", R::StaticText);
    row("frmMain", "cmdBack", "Do It Once Again", R::Button);
    row("frmMain", "lblLabel_3", "Enter Your Pet's First Name", R::StaticText);
    row("frmMain", "lblCaption_0", "Keywords", R::StaticText);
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
    // The refer-a-friend boxes are named by their placeholder text. The expected name is therefore
    // whatever modTellAFriend::Placeholder returns for each field.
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
void tst_AccessibilityNames::namesAndRoles()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);

    auto form = WidgetHelpers::makeWindow(window);
    // findChild searches all descendants by object name and gives null when nothing matches. The
    // QVERIFY below stops the row before accessible() is reached.
    auto* widget = control.isEmpty() ? form.get() : form->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* object = accessible(widget);
    QVERIFY(object);
    QCOMPARE(object->text(QAccessible::Name), name);
    // The role is compared as an int because that is how the data column holds it.
    QCOMPARE(int(object->role()), role);
}

void tst_AccessibilityNames::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("frmMain") << "frmMain";
    QTest::newRow("frmAbout") << "frmAbout";
    QTest::newRow("frmNagScreen2") << "frmNagScreen2";
}

// Whatever a person can read or use has a name to be announced by.
void tst_AccessibilityNames::everyControlHasAName()
{
    QFETCH(QString, window);
    auto form = WidgetHelpers::makeWindow(window);
    // The window must be shown and exposed first. The filter below skips widgets that are not
    // visible, and no child of an unshown window is visible.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));

    QStringList unnamed;
    int checked = 0;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        // A widget is checked if a person reads it (a label or group box) or uses it (it takes
        // focus or is a button). Hidden widgets and separate top-level windows such as popup menus
        // are skipped.
        const bool reads = qobject_cast<QLabel*>(widget) || qobject_cast<QGroupBox*>(widget);
        const bool used = widget->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(widget);
        if (!(reads || used) || !widget->isVisible() || widget->isWindow())
            continue;
        ++checked;
        // Each unnamed widget is recorded as "objectName ClassName". One failure then lists every
        // offender at once.
        if (accessible(widget)->text(QAccessible::Name).isEmpty())
            unnamed.append(widget->objectName() + QLatin1Char(' ') + widget->metaObject()->className());
    }
    // This guards against passing with nothing checked. An empty unnamed list would also come from
    // a window whose controls were all filtered out.
    QVERIFY(checked > 5);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
}

// A result label is announced by what it holds, and its text and the
// working of its number can be read.
void tst_AccessibilityNames::resultLabelsGiveTheirText()
{
    frmMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.txtNameFirst->setText(QStringLiteral("Charlie"));
    form.txtNameLast->setText(QStringLiteral("Max"));
    // With "Charlie" the letters sum to 38, and 3 + 8 gives 11. The description below states that
    // 11 is kept as a master number rather than reduced further to 2.
    form.cmdProceed->click();

    QAccessibleInterface* number = accessible(form.lblResult[0]);
    QCOMPARE(number->text(QAccessible::Name), QStringLiteral("First name number"));
    QCOMPARE(number->text(QAccessible::Value), QStringLiteral("11"));
    QCOMPARE(textOf(number), QStringLiteral("11"));
    QCOMPARE(number->text(QAccessible::Description),
             QStringLiteral("C 3 + H 8 + A 1 + R 9 + L 3 + I 9 + E 5 = 38, 3 + 8 = 11, kept as a master number."));
    // The result label reports read-only and not focusable, so a reader treats it as text to read,
    // not a field to type in.
    QVERIFY(number->state().readOnly);
    QVERIFY(!number->state().focusable);

    QAccessibleInterface* keywords = accessible(form.lblResult[4]);
    QCOMPARE(textOf(keywords), QStringLiteral("Loving, Peaceful, Thoughtful"));
    QAccessibleTextInterface* text = keywords->textInterface();
    // "Loving, Peaceful, Thoughtful" has 28 characters. "Peaceful" spans offsets 8 to 15, so
    // text(8, 16) takes it with an exclusive end.
    QCOMPARE(text->characterCount(), 28);
    QCOMPARE(text->text(8, 16), QStringLiteral("Peaceful"));

    // The selection is the label's, both ways.
    QCOMPARE(text->selectionCount(), 0);
    // The arguments are the selection index 0, start 8 and end 16. The next line checks that the
    // label itself now shows that selection.
    text->setSelection(0, 8, 16);
    QCOMPARE(form.lblResult[4]->selectedText(), QStringLiteral("Peaceful"));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 8);
    QCOMPARE(end, 16);
    // Removing selection 0 through the interface must clear the label's own selection too.
    text->removeSelection(0);
    QVERIFY(!form.lblResult[4]->hasSelectedText());
}

// One name for the strip, whichever tab is selected; one page tab per tab,
// which selects it when pressed.
void tst_AccessibilityNames::tabStrip()
{
    frmMain form;
    // This builds the result page so the strip has its tabs. No names are entered.
    form.LoadResultPage();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface* strip = accessible(form.TS);

    // The accessible children are numbered from 0, while selectedItem counts from 1. Child 1
    // corresponds to selectedItem 2, as the press below shows.
    QCOMPARE(strip->childCount(), 2);
    QAccessibleInterface* tab1 = strip->child(0);
    QAccessibleInterface* tab2 = strip->child(1);
    QVERIFY(tab1 && tab2);
    QCOMPARE(tab1->text(QAccessible::Name), QStringLiteral("Interpretation of First Name"));
    QCOMPARE(tab2->text(QAccessible::Name), QStringLiteral("Interpretation of Last Name"));
    QCOMPARE(tab1->role(), QAccessible::PageTab);
    QCOMPARE(tab2->parent(), strip);
    QCOMPARE(strip->indexOfChild(tab2), 1);
    // Repeated calls must return the same pointer. Identity comparisons such as parent() == strip
    // depend on it.
    QCOMPARE(strip->child(1), tab2); // the same object each time
    const QRect tab2Rect = tab2->rect();
    // rect() and childAt both use screen coordinates. The centre of tab 2's rectangle must
    // therefore resolve back to tab 2.
    QCOMPARE(strip->childAt(tab2Rect.center().x(), tab2Rect.center().y()), tab2);
    // Asked for what is not one of its tabs, it names none.
    QCOMPARE(strip->child(2), nullptr);
    QCOMPARE(strip->child(-1), nullptr);
    // The point (-1, -1) in the strip's coordinates lies one pixel above and left of it, just
    // outside the strip.
    const QPoint beside = form.TS->mapToGlobal(QPoint(-1, -1));
    QCOMPARE(strip->childAt(beside.x(), beside.y()), nullptr);
    QCOMPARE(strip->indexOfChild(nullptr), -1);
    QVERIFY(tab1->state().selected);
    QVERIFY(!tab2->state().selected);

    press(tab2);
    QCOMPARE(form.TS->selectedItem(), 2);
    QVERIFY(tab2->state().selected);
    QVERIFY(!tab1->state().selected);
    // The two interpretation frames share a place. After pressing tab 2, the widget at the centre
    // of frame 1's geometry is frame 2, meaning frame 2 lies in front.
    QCOMPARE(form.fraResult->childAt(form.fraInterpretation1->geometry().center()),
             static_cast<QWidget*>(form.fraInterpretation2));
    // The strip's own name stays the same after the selection changes.
    QCOMPARE(strip->text(QAccessible::Name), QStringLiteral("Interpretation tabs"));

    press(tab1);
    // Pressing tab 1 (child 0) selects it again, confirming the 0-to-1 index mapping in both
    // directions.
    QCOMPARE(form.TS->selectedItem(), 1);
}

void tst_AccessibilityNames::linksCanBePressed_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("link");
    // The procedure column names a modHelp function. The test calls that function directly to
    // learn which URL a click should open.
    QTest::addColumn<QString>("procedure"); // what a click on it calls

    QTest::newRow("frmMain Label14") << "frmMain" << "Label14" << "VisitForumHome";
    QTest::newRow("frmMain lblFullBrand") << "frmMain" << "lblFullBrand" << "OpenFullBrandPage";
    QTest::newRow("frmAbout lblHomePage") << "frmAbout" << "lblHomePage" << "VisitForumHome";
    QTest::newRow("frmAbout lblCoBrand") << "frmAbout" << "lblCoBrand" << "OpenFullBrandPage";
    QTest::newRow("frmNagScreen2 lblGoToHome") << "frmNagScreen2" << "lblGoToHome" << "VisitSoftwareDirectory";
}

// What a click on a link label does, a screen reader's press does too.
void tst_AccessibilityNames::linksCanBePressed()
{
    QFETCH(QString, window);
    QFETCH(QString, link);
    QFETCH(QString, procedure);

    const QMap<QString, void (*)()> procedures = {
        {QStringLiteral("VisitForumHome"), &modHelp::VisitForumHome},
        {QStringLiteral("OpenFullBrandPage"), &modHelp::OpenFullBrandPage},
        {QStringLiteral("VisitSoftwareDirectory"), &modHelp::VisitSoftwareDirectory},
    };
    // Running the procedure first records the URL it opens. Exactly one URL is expected, and that
    // list becomes what the press must reproduce.
    procedures.value(procedure)();
    const QList<QUrl> expected = m_platform->openedUrls;
    QCOMPARE(expected.size(), 1);
    // The record is cleared so the comparison after the press sees only the URLs that the press
    // itself opened.
    m_platform->openedUrls.clear();

    auto form = WidgetHelpers::makeWindow(window);
    QAccessibleInterface* object = accessible(form->findChild<QWidget*>(link));
    // The label must report the linked state, which tells a reader it is a link.
    QVERIFY(object->state().linked);
    press(object);
    QCOMPARE(m_platform->openedUrls, expected);

    // Qt's own action stays beside the press: the reader can move the
    // keyboard focus there.
    object->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(form->focusWidget(), form->findChild<QWidget*>(link));
}

RURUDEZ_TEST_MAIN(tst_AccessibilityNames)
#include "tst_AccessibilityNames.moc"
