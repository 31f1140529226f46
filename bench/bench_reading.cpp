// One reading: cmdProceed_Click from the button to all six labels filled, on
// the real main window.
#include "forms/FormStyle.h"
#include "forms/frmMain.h"
#include "forms/ResultLabel.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

class bench_reading : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { FormStyle::registerFonts(); }
    void reading_data();
    void reading();
};

void bench_reading::reading_data()
{
    QTest::addColumn<QStringList>("names");
    // Two pets in turn, so that every reading really changes all six labels.
    QTest::newRow("Charlie Max, then Bella Brown") << QStringList{"Charlie", "Max", "Bella", "Brown"};
    QTest::newRow("1000-letter pasted names")
        << QStringList{QString(1000, QLatin1Char('q')), "Brown", QString(1000, QLatin1Char('z')), "Smith"};
}

void bench_reading::reading()
{
    QFETCH(QStringList, names);
    frmMain form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    int turn = 0;
    QBENCHMARK {
        form.txtNameFirst->setText(names.at(turn));
        form.txtNameLast->setText(names.at(turn + 1));
        form.cmdProceed_Click();
        turn = 2 - turn;
    }
    QVERIFY(!form.lblResult[5]->text().isEmpty());
}

QTEST_MAIN(bench_reading)
#include "bench_reading.moc"
