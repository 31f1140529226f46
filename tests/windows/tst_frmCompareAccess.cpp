// SPDX-License-Identifier: MIT
// The Compare Names window for the keyboard and the screen reader: its
// controls apart at its smallest size, the table's cells heard with their
// column's name, and every control reached by an access key that no other
// control of the window shares, in every language, with File > Compare
// Names' key and shortcut clashing with no other command.
#include "ChosenLanguage.h"
#include "FakePlatform.h"
#include "TestMain.h"
#include "controls/FormStyle.h"
#include "reading/Language.h"
#include "windows/frmMain.h"

#include "CompareHelpers.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QtTest>

namespace {

// The letter after the single "&" of a caption, in lower case, or nothing.
QChar accessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return QChar();
}

} // namespace

class tst_frmCompareAccess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { FormStyle::registerFonts(); }
    void cleanup()
    {
        Language::Uninstall();
        ForgetChosenLanguage();
    }

    void controlsApartAtTheSmallestSize();
    void cellsHeardWithTheirColumn();
    void accessKeysOnePerControl_data();
    void accessKeysOnePerControl();

private:
    FakePlatform m_platform;
};

// However small the window is made, no control lies over another, and
// each lies inside the window.
void tst_frmCompareAccess::controlsApartAtTheSmallestSize()
{
    frmCompare window{QString()};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(1, 1);
    QTRY_COMPARE(window.size(), window.minimumSize());
    const QList<QWidget*> controls = window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(controls.size() >= 14);
    for (const QWidget* control : controls) {
        QVERIFY2(window.rect().contains(control->geometry()), qPrintable(control->objectName()));
        for (const QWidget* other : controls) {
            if (other != control)
                QVERIFY2(!control->geometry().intersects(other->geometry()),
                         qPrintable(control->objectName() + " " + other->objectName()));
        }
    }
}

// A screen reader hears each cell with its column's name, and the
// interpretation as the description.
void tst_frmCompareAccess::cellsHeardWithTheirColumn()
{
    frmCompare window{QString()};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    paste(window.txtNames, QStringLiteral("Bella"));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.grdNames);
    QVERIFY(table && table->tableInterface());
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Compared names"));
    QAccessibleTableInterface* cells = table->tableInterface();
    QCOMPARE(cells->columnCount(), 3);
    QStringList heard;
    for (int column = 0; column < 3; ++column)
        heard.append(cells->cellAt(0, column)->text(QAccessible::Name));
    QCOMPARE(heard.join(QStringLiteral(", ")), QStringLiteral("Bella, number 5, keywords Bold, Daring, Restlessness"));
    QVERIFY(cells->cellAt(0, 2)->text(QAccessible::Description).startsWith(QStringLiteral("This pet will be bold")));
    QCOMPARE(cells->columnDescription(1), QStringLiteral("Number"));
}

void tst_frmCompareAccess::accessKeysOnePerControl_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::newRow("en") << QByteArray("en");
    QTest::newRow("de") << QByteArray("de");
    QTest::newRow("fr") << QByteArray("fr");
}

// Every control of the window has an access key of its own, and File >
// Compare Names one no other command of its menu has, in every language.
void tst_frmCompareAccess::accessKeysOnePerControl()
{
    QFETCH(QByteArray, language);
    ChooseLanguage(language);
    QCOMPARE(Language::Install(), QString::fromLatin1(language));

    frmCompare window{QString()};
    QStringList captions;
    for (const QLabel* label : {window.lblNames, window.lblSurname, window.lblNumber, window.lblSort})
        captions.append(label->text());
    for (const QPushButton* button : {window.cmdSuggest, window.cmdUse, window.cmdSave})
        captions.append(button->text());
    QSet<QChar> keys;
    for (const QString& caption : captions) {
        const QChar key = accessKey(caption);
        QVERIFY2(!key.isNull(), qPrintable(caption));
        QVERIFY2(!keys.contains(key), qPrintable(caption));
        keys.insert(key);
    }

    frmMain main;
    QSet<QChar> fileKeys;
    for (const QAction* command : main.mnuFile->actions()) {
        if (command->isSeparator())
            continue;
        const QChar key = accessKey(command->text());
        QVERIFY2(!key.isNull() && !fileKeys.contains(key), qPrintable(command->text()));
        fileKeys.insert(key);
    }
    // No other command of the main window answers the same key.
    for (const QAction* command : main.findChildren<QAction*>()) {
        if (command != main.mnuCompare)
            QVERIFY2(!command->shortcuts().contains(main.mnuCompare->shortcut()), qPrintable(command->objectName()));
    }
    ForgetChosenLanguage();
}

RURUDEZ_TEST_MAIN(tst_frmCompareAccess)
#include "tst_frmCompareAccess.moc"
