// SPDX-License-Identifier: MIT
// The main window's reading flow: the names checked, the reading shown on
// the result page built at the first one, its two tabs, and the way back to
// the input page for the next pet.
#include "engine/modPetNumerology.h"
#include "controls/TabStrip.h"
#include "MainWindowTest.h"
#include "TestMain.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QtTest>

// Each test drives the main window through the inherited members m_form and m_platform and the
// lookup helpers control, box, inFront and hiddenControls, so no window set-up happens here.
class tst_frmMainReading : public MainWindowTest {
    Q_OBJECT

private slots:
    void resultPageWaitsForTheFirstReading();
    void validation_data();
    void validation();
    void reading_data();
    void reading();
    void tabsAndWayBack();
};

// The result page and its menu are built on demand: before the first accepted reading neither the
// form member nor a search by object name finds them.
void tst_frmMainReading::resultPageWaitsForTheFirstReading()
{
    // The window opens with the input page alone.
    QVERIFY(!m_form->fraResult);
    // Checks the lookup by name as well as the member pointer, so neither way of reaching the page
    // finds one too early.
    QVERIFY(!control("fraResult"));
    QVERIFY(!m_form->findChild<TabStrip*>());
    QVERIFY(!control("mnuResult"));

    // A refused request builds nothing either.
    QTest::mouseClick(control("cmdProceed"), Qt::LeftButton);
    // Both boxes are empty, so the refusal names the first name only and nothing is built.
    QCOMPARE(m_platform->messageTexts(), QStringList({"Please Enter First Name"}));
    QVERIFY(!control("fraResult"));

    // The first reading builds the page, in front, once: the second reading
    // shows on the same controls.
    QTest::keyClicks(box("txtNameFirst"), QStringLiteral("Charlie"));
    QTest::keyClicks(box("txtNameLast"), QStringLiteral("Max"));
    QTest::mouseClick(control("cmdProceed"), Qt::LeftButton);
    // "Charlie Max" is accepted, so this first reading creates the page.
    QWidget* page = control("fraResult");
    QVERIFY(page);
    // The widget found by name and the form's pointer must be one object, or later code could
    // update a page that is not shown.
    QCOMPARE(page, m_form->fraResult);
    // The new page must cover the input page.
    QVERIFY(inFront(page, control("fraMain")));
    QVERIFY(page->isVisible());
    // Charlie works out as C 3 + H 8 + A 1 + R 9 + L 3 + I 9 + E 5 = 38, then 3 + 8 = 11, which is
    // kept, so the first number label shows 11.
    QCOMPARE(control<QLabel>("lblResult_0")->text(), QStringLiteral("11"));

    // Going back must raise the input page over the existing result page without destroying it.
    QTest::mouseClick(control("cmdBack"), Qt::LeftButton);
    QVERIFY(inFront(control("fraMain"), page));
    // Calling the loader again once the page exists must not raise it or build a second one.
    m_form->LoadResultPage();
    QVERIFY(inFront(control("fraMain"), page));
    QTest::keyClicks(box("txtNameFirst"), QStringLiteral("Rex"));
    QTest::keyClicks(box("txtNameLast"), QStringLiteral("Bo"));
    QTest::mouseClick(control("cmdProceed"), Qt::LeftButton);
    // A single TabStrip among the form's children shows that the second reading reused the page
    // instead of building another.
    QCOMPARE(m_form->findChildren<TabStrip*>().size(), 1);
    QCOMPARE(control("fraResult"), page);
    // "Bo" gives B 2 + O 6 = 8, so the surname label shows the new reading on the same controls.
    QCOMPARE(control<QLabel>("lblResult_3")->text(), QStringLiteral("8"));
}

// Each row lists the two texts typed, the one message expected and the name of the box that must
// get the focus.
void tst_frmMainReading::validation_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // Validation stops at the first failing box, so only one message appears even though both
    // names are missing.
    QTest::newRow("both empty: only the first is reported")
        << "" << "" << "Please Enter First Name" << "txtNameFirst";
    QTest::newRow("surname empty") << "Charlie" << "" << "Please Enter Last Name" << "txtNameLast";
    // A name of blanks only counts as missing.
    QTest::newRow("first name only blanks") << "   " << "Max" << "Please Enter First Name" << "txtNameFirst";
    QTest::newRow("surname only blanks") << "Charlie" << "  " << "Please Enter Last Name" << "txtNameLast";
}

// A refused request shows one critical message with OK, puts the focus in the failing box and
// changes neither the engine's stored values nor the typed texts.
void tst_frmMainReading::validation()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    // Earlier values are put into the engine so the test can see that a refused request does not
    // overwrite them.
    modPetNumerology::strFirstName = "earlier";
    modPetNumerology::intFirstNumber = 7;
    box("txtNameFirst")->setText(first);
    box("txtNameLast")->setText(last);
    auto* proceed = control<QPushButton>("cmdProceed");
    // The focus starts on the button, so the focus check below shows that the window moved it to
    // the failing box.
    proceed->setFocus();

    QTest::mouseClick(proceed, Qt::LeftButton);

    QCOMPARE(m_platform->messageTexts(), QStringList({message}));
    QCOMPARE(m_platform->messages.constFirst().icon, Platform::MessageIcon::Critical);
    QCOMPARE(m_platform->messages.constFirst().buttons, Platform::MessageButtons::Ok);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // No reading was made, so no result page either.
    QVERIFY(!control("fraResult"));
    // Still the seeded value, so validation failed before anything was stored.
    QCOMPARE(modPetNumerology::strFirstName, std::string("earlier"));
    QCOMPARE(modPetNumerology::intFirstNumber, std::int16_t(7));
    QCOMPARE(box("txtNameFirst")->text(), first);
}

// storedFirst and storedLast are the names as the engine keeps them after trimming; the two
// numbers are the ones it must work out.
void tst_frmMainReading::reading_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("storedFirst");
    QTest::addColumn<QString>("storedLast");
    QTest::addColumn<int>("firstNumber");
    QTest::addColumn<int>("lastNumber");

    QTest::newRow("Charlie Max") << "Charlie" << "Max" << "Charlie" << "Max" << 11 << 2;
    // Rex gives R 9 + E 5 + X 6 = 20, then 2 + 0 = 2, and Max gives M 4 + A 1 + X 6 = 11, then 1 +
    // 1 = 2, so both blocks show 2.
    QTest::newRow("same number for both") << "Rex" << "Max" << "Rex" << "Max" << 2 << 2;
    QTest::newRow("surrounding blanks are trimmed")
        << "  Charlie " << " Max  " << "Charlie" << "Max" << 11 << 2;
    // Only spaces are trimmed: the tab and the line break stay in the stored names, yet they add
    // nothing, so the numbers stay 11 and 2.
    QTest::newRow("tabs and line breaks are not blanks")
        << "\tCharlie" << "Max\n" << "\tCharlie" << "Max\n" << 11 << 2;
    // With no letter the number is 0, which has no reading table entry.
    QTest::newRow("first name without letters") << "123" << "Max" << "123" << "Max" << 0 << 2;
    QTest::newRow("surname without letters") << "Charlie" << "-- !" << "Charlie" << "-- !" << 11 << 0;
    // Only A to Z count: the two accented letters add nothing, leaving L 3 + A 1 = 4.
    QTest::newRow("accented letters count nothing")
        << QStringLiteral("\u00c9l\u00e9a") << "Max" << QStringLiteral("\u00c9l\u00e9a") << "Max" << 4 << 2;
}

// A reading replaces all six result texts, keeps the auto-sized labels anchored, opens on the
// first tab and leaves the typed texts in the boxes.
void tst_frmMainReading::reading()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, storedFirst);
    QFETCH(QString, storedLast);
    QFETCH(int, firstNumber);
    QFETCH(int, lastNumber);

    QLineEdit* firstBox = box("txtNameFirst");
    QLineEdit* lastBox = box("txtNameLast");
    auto* proceed = control<QPushButton>("cmdProceed");

    // An earlier pet (number 8 twice), whose texts must all be replaced.
    firstBox->setText(QStringLiteral("Bo"));
    lastBox->setText(QStringLiteral("Bo"));
    proceed->click();
    QCOMPARE(control<QLabel>("lblResult_3")->text(), QStringLiteral("8"));
    // Then the user looks at the surname and goes back.
    control<TabStrip>("TS")->setSelectedItem(2);
    control<QPushButton>("cmdBack")->click();

    // Positions of four labels are recorded before the new reading, to show that resizing to new
    // text does not move them.
    QMap<QString, QPoint> corners;
    for (const char* name : {"lblResult_0", "lblResult_1", "lblResult_3", "lblResult_4"})
        corners.insert(QLatin1String(name), control(name)->pos());

    firstBox->setText(first);
    lastBox->setText(last);
    proceed->setFocus();
    QTest::mouseClick(proceed, Qt::LeftButton);

    QVERIFY(m_platform->messages.isEmpty());
    QCOMPARE(QString::fromStdString(modPetNumerology::strFirstName), storedFirst);
    QCOMPARE(QString::fromStdString(modPetNumerology::strLastName), storedLast);
    QCOMPARE(int(modPetNumerology::intFirstNumber), firstNumber);
    QCOMPARE(int(modPetNumerology::intLastNumber), lastNumber);

    // Block 0 covers labels 0 to 2 and block 1 labels 3 to 5: number at block * 3, keywords at +1,
    // interpretation at +2, so block 1 checks lblResult_3, lblResult_4 and lblResult_5.
    const int numbers[2] = {firstNumber, lastNumber};
    for (int block = 0; block < 2; ++block) {
        // FindReading gives null for a number without an entry, such as 0, and the page then shows
        // the fixed "No Reading" texts instead.
        const auto* entry = modPetNumerology::FindReading(std::int16_t(numbers[block]));
        const QString keywords = entry ? QString::fromUtf8(entry->keywords.data(), qsizetype(entry->keywords.size()))
                                       : QStringLiteral("No Reading");
        const QString interpretation =
            entry ? QString::fromUtf8(entry->interpretation.data(), qsizetype(entry->interpretation.size()))
                  : QStringLiteral("This name holds no letter from A to Z, so it has no name number and no reading.");
        const QString prefix = QStringLiteral("lblResult_");
        QCOMPARE(control<QLabel>(prefix + QString::number(block * 3))->text(), QString::number(numbers[block]));
        QCOMPARE(control<QLabel>(prefix + QString::number(block * 3 + 1))->text(), keywords);
        QCOMPARE(control<QLabel>(prefix + QString::number(block * 3 + 2))->text(), interpretation);
    }
    // A literal check of the keywords for 11, so a change in the reading table cannot slip through
    // the comparison above, which reads the same table.
    if (firstNumber == 11)
        QCOMPARE(control<QLabel>("lblResult_1")->text(), QStringLiteral("Hyper active, Magnetic, Impractical"));

    // Auto-sizing labels fit their new text and keep their top-left corner.
    for (auto it = corners.cbegin(); it != corners.cend(); ++it) {
        QWidget* label = control(it.key());
        QCOMPARE(label->pos(), it.value());
        // Each label's size must equal its size hint once its new text is set.
        QCOMPARE(label->size(), label->sizeHint());
    }

    // The result page opens on tab 1; the boxes keep their text, and the
    // focus leaves the covered input page for the tab strip.
    QVERIFY(inFront(control("fraResult"), control("fraMain")));
    QCOMPARE(control<TabStrip>("TS")->selectedItem(), 1);
    QVERIFY(inFront(control("fraInterpretation1"), control("fraInterpretation2")));
    QCOMPARE(firstBox->text(), first);
    QCOMPARE(lastBox->text(), last);
    QCOMPARE(QApplication::focusWidget(), control("TS"));
}

// Tabs switch their frames both ways, and going back clears the input boxes but keeps the result
// page's tab and texts until the next reading.
void tst_frmMainReading::tabsAndWayBack()
{
    QLineEdit* first = box("txtNameFirst");
    QLineEdit* last = box("txtNameLast");

    QTest::keyClicks(first, QStringLiteral("Charlie"));
    QTest::keyClicks(last, QStringLiteral("Max"));
    QTest::mouseClick(control("cmdProceed"), Qt::LeftButton);
    auto* tabs = control<TabStrip>("TS");
    auto* back = control<QPushButton>("cmdBack");
    QWidget* page1 = control("fraInterpretation1");
    QWidget* page2 = control("fraInterpretation2");
    QVERIFY(inFront(control("fraResult"), control("fraMain")));

    // The tabs bring their frames to the front, back and forth.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(tabs->selectedItem(), 2);
    QVERIFY(inFront(page2, page1));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QVERIFY(inFront(page1, page2));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QVERIFY(inFront(page2, page1));
    // Max gives 2 on the surname tab.
    QCOMPARE(control<QLabel>("lblResult_3")->text(), QStringLiteral("2"));
    QCOMPARE(hiddenControls(), QStringList());

    // Back to the input page: empty boxes, focus in the first; the result
    // page keeps its tab and its texts.
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(first->text(), QString());
    QCOMPARE(last->text(), QString());
    QVERIFY(first->hasFocus());
    QVERIFY(inFront(control("fraMain"), control("fraResult")));
    QCOMPARE(tabs->selectedItem(), 2);
    QVERIFY(inFront(page2, page1));
    QCOMPARE(control<QLabel>("lblResult_0")->text(), QStringLiteral("11"));
    QCOMPARE(hiddenControls(), QStringList());

    // Asking at once reports the missing first name.
    QTest::mouseClick(control("cmdProceed"), Qt::LeftButton);
    // The emptied boxes make an immediate request fail on the first name.
    QCOMPARE(m_platform->messageTexts(), QStringList({"Please Enter First Name"}));

    // The next pet's reading opens on tab 1 again.
    QTest::keyClicks(first, QStringLiteral("Rex"));
    QTest::keyClicks(last, QStringLiteral("Bo"));
    QTest::mouseClick(control("cmdProceed"), Qt::LeftButton);
    // A new reading resets the selection to 1 even though the second tab was left in front.
    QCOMPARE(tabs->selectedItem(), 1);
    QVERIFY(inFront(page1, page2));
    QVERIFY(inFront(control("fraResult"), control("fraMain")));
    // "Bo" gives 8, replacing the 2 for Max.
    QCOMPARE(control<QLabel>("lblResult_3")->text(), QStringLiteral("8"));
    QCOMPARE(hiddenControls(), QStringList());
}

RURUDEZ_TEST_MAIN(tst_frmMainReading)
#include "tst_frmMainReading.moc"
