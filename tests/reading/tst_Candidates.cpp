// SPDX-License-Identifier: MIT
// Candidate names side by side: a typed or pasted list against the rows it
// gives, the wished number and the sorting a view asks for, and the shown
// rows as tab-separated text and as CSV.
#include "TestMain.h"
#include "reading/CandidateList.h"
#include "reading/CandidateModel.h"

#include <QRegularExpression>
#include <QtTest>

Q_DECLARE_METATYPE(CandidateList::Refusal)

namespace {

// "name number keywords" for each row `model` shows, in its order.
QStringList rowsOf(const QAbstractItemModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells.append(model.index(row, column).data().toString());
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

QStringList namesShown(const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, CandidateModel::NameColumn).data().toString());
    return names;
}

} // namespace

class tst_Candidates : public QObject {
    Q_OBJECT

private slots:
    void listGivesRows_data();
    void listGivesRows();
    void namesGivenOneByOneKeepTheirCommas();
    void refusedWhole_data();
    void refusedWhole();
    void rowTellsItsInterpretation();
    void wishedNumberAndSorting();
    void shownRowsAsTabsAndCsv();
    void suggestionsOfferEveryNumberAName();
};

void tst_Candidates::listGivesRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");

    const QString bella = QStringLiteral("Bella|5|Bold, Daring, Restlessness");
    const QString luna = QStringLiteral("Luna|3|Outgoing, Happy, Cheerful");
    const QString max = QStringLiteral("Max|2|Loving, Peaceful, Thoughtful");
    QTest::newRow("one per line") << "Bella\nLuna\nMax" << QStringList{bella, luna, max};
    QTest::newRow("line breaks of every system") << "Bella\r\nLuna\rMax\n" << QStringList{bella, luna, max};
    QTest::newRow("commas, blanks trimmed") << "Bella, Luna ,Max" << QStringList{bella, luna, max};
    QTest::newRow("blank lines and empty entries") << "\n\n  \nBella\n,,\n   ,Luna\n\n" << QStringList{bella, luna};
    QTest::newRow("a repeat in another case is listed once, as first given")
        << "Bella\nLUNA\nbella\nluna\nBELLA" << QStringList{bella, QStringLiteral("LUNA|3|Outgoing, Happy, Cheerful")};
    QTest::newRow("master numbers") << "Charlie\nRex" << QStringList{"Charlie|11|Hyper active, Magnetic, Impractical",
                                                                     "Rex|2|Loving, Peaceful, Thoughtful"};
    // Letters outside A to Z count nothing; a name without any has no reading.
    QTest::newRow("letters outside A to Z")
        << QStringLiteral("Zo\u00eb\n\u00c9lodie\n\u6731\nR2-D2")
        << QStringList{"Zo\u00eb|5|Bold, Daring, Restlessness", "\u00c9lodie|9|Dream, Imagination, Intuitive",
                       "\u6731|0|No Reading", "R2-D2|4|Hard Working, Practical, Rigid"};
    // Only the blank is trimmed, as in a name box: a tab stays in the name.
    QTest::newRow("a tab is part of the name") << "\tMax" << QStringList{"\tMax|2|Loving, Peaceful, Thoughtful"};
    QTest::newRow("nothing") << "" << QStringList();
}

void tst_Candidates::listGivesRows()
{
    QFETCH(QString, text);
    QFETCH(QStringList, rows);

    const CandidateList::Candidates candidates = CandidateList::FromText(text);
    QCOMPARE(candidates.refusal, CandidateList::Refusal::None);
    CandidateModel model;
    model.setNames(candidates.names);
    QCOMPARE(rowsOf(model), rows);
}

// In the terminal each argument or line is one name: a comma is part of it.
void tst_Candidates::namesGivenOneByOneKeepTheirCommas()
{
    const CandidateList::Candidates candidates
        = CandidateList::FromNames({"  Bella ", "Max, Rex", "", "  ", "bella", "MAX, rex"});
    QCOMPARE(candidates.refusal, CandidateList::Refusal::None);
    QCOMPARE(candidates.names, (QStringList{"Bella", "Max, Rex"}));
}

void tst_Candidates::refusedWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CandidateList::Refusal>("refusal");

    const QString longest(CandidateList::kLongestName, QLatin1Char('a'));
    QString emoji;
    for (int i = 0; i < CandidateList::kLongestName; ++i)
        emoji += QStringLiteral("\U0001F436");
    QTest::newRow("the longest name") << "Max\n" + longest << CandidateList::Refusal::None;
    QTest::newRow("one character more") << "Max\n" + longest + "b\nRex" << CandidateList::Refusal::NameTooLong;
    // An emoji is one character, however Qt stores it.
    QTest::newRow("the longest name in emoji") << emoji << CandidateList::Refusal::None;
    QTest::newRow("emoji, one more") << emoji + QStringLiteral("\U0001F431") << CandidateList::Refusal::NameTooLong;
    // Blanks around a name are no part of it.
    QTest::newRow("the longest name between blanks") << "   " + longest + "   " << CandidateList::Refusal::None;

    QStringList most;
    for (int i = 0; i < CandidateList::kMostNames; ++i)
        most.append(QStringLiteral("n") + QString::number(i));
    QTest::newRow("the most names, with blank lines") << "\n\n" + most.join(QLatin1Char('\n')) + "\n\n"
                                                      << CandidateList::Refusal::None;
    QTest::newRow("one name more") << most.join(QLatin1Char('\n')) + ",n0" << CandidateList::Refusal::TooManyNames;
}

void tst_Candidates::refusedWhole()
{
    QFETCH(QString, text);
    QFETCH(CandidateList::Refusal, refusal);

    const CandidateList::Candidates candidates = CandidateList::FromText(text);
    QCOMPARE(candidates.refusal, refusal);
    if (refusal == CandidateList::Refusal::None) {
        QVERIFY(!candidates.names.isEmpty());
    } else {
        // Nothing is cut short: no name is kept, and the refusal is told.
        QVERIFY(candidates.names.isEmpty());
        QVERIFY(!CandidateList::RefusalMessage(refusal).isEmpty());
    }
}

// The interpretation comes as the tooltip and the description of each cell;
// a screen reader hears each cell with its column's name.
void tst_Candidates::rowTellsItsInterpretation()
{
    CandidateModel model;
    model.setNames({"Bella", "123"});
    const QModelIndex bella = model.index(0, CandidateModel::KeywordsColumn);
    QCOMPARE(bella.data(Qt::ToolTipRole).toString(), ReadingReport::OfName("Bella").interpretation);
    QVERIFY(bella.data(Qt::ToolTipRole).toString().startsWith("This pet will be bold and fearless."));
    QCOMPARE(model.index(0, CandidateModel::NameColumn).data(Qt::AccessibleDescriptionRole),
             bella.data(Qt::ToolTipRole));
    QCOMPARE(model.index(0, CandidateModel::NameColumn).data(Qt::AccessibleTextRole).toString(), "Bella");
    QCOMPARE(model.index(0, CandidateModel::NumberColumn).data(Qt::AccessibleTextRole).toString(), "number 5");
    QCOMPARE(bella.data(Qt::AccessibleTextRole).toString(), "keywords Bold, Daring, Restlessness");
    QCOMPARE(model.index(1, CandidateModel::KeywordsColumn).data(Qt::ToolTipRole).toString(),
             ReadingReport::NoReadingText());
}

void tst_Candidates::wishedNumberAndSorting()
{
    CandidateModel model;
    // Numbers:      5        3       2      11         2      5        8
    model.setNames({"Bella", "Luna", "Max", "Charlie", "Rex", "Molly", "Bo"});
    QCOMPARE(model.countOf(2), 2);
    QCOMPARE(model.countOf(5), 2);
    QCOMPARE(model.countOf(22), 0);
    CandidateFilter shown;
    shown.setSourceModel(&model);
    QCOMPARE(namesShown(shown), (QStringList{"Bella", "Luna", "Max", "Charlie", "Rex", "Molly", "Bo"}));

    shown.sort(CandidateModel::NumberColumn, Qt::AscendingOrder);
    // By value, not as text ("11" after "8"); equal numbers keep their order.
    QCOMPARE(namesShown(shown), (QStringList{"Max", "Rex", "Luna", "Bella", "Molly", "Bo", "Charlie"}));
    shown.sort(CandidateModel::NumberColumn, Qt::DescendingOrder);
    QCOMPARE(namesShown(shown), (QStringList{"Charlie", "Bo", "Bella", "Molly", "Luna", "Max", "Rex"}));
    shown.sort(CandidateModel::NameColumn, Qt::AscendingOrder);
    QCOMPARE(namesShown(shown), (QStringList{"Bella", "Bo", "Charlie", "Luna", "Max", "Molly", "Rex"}));

    shown.setWishedNumber(5);
    QCOMPARE(namesShown(shown), (QStringList{"Bella", "Molly"}));
    shown.setWishedNumber(22);
    QCOMPARE(shown.rowCount(), 0);
    // A name changed in place (a letter typed into it) moves its row
    // into or out of the wish, and the counts follow.
    shown.setWishedNumber(5);
    model.setNames({"Bella", "Luna", "Max", "Charlie", "Rex", "Mollyb", "Bo"});
    QCOMPARE(namesShown(shown), QStringList{"Bella"});
    QCOMPARE(model.countOf(5), 1);
    QCOMPARE(model.countOf(7), 1);
    model.setNames({"Bella", "Luna", "Max", "Charlie", "Rex", "Molly", "Bo"});
    QCOMPARE(namesShown(shown), (QStringList{"Bella", "Molly"}));
    QCOMPARE(model.countOf(7), 0);
    // New names follow the wish and the sorting at once.
    model.setNames({"Rex", "Bella", "Max", "Molly"});
    shown.setWishedNumber(2);
    QCOMPARE(namesShown(shown), (QStringList{"Max", "Rex"}));
    shown.setWishedNumber(0);
    QCOMPARE(namesShown(shown), (QStringList{"Bella", "Max", "Molly", "Rex"}));

    for (int number : CandidateModel::WishableNumbers())
        QVERIFY(CandidateModel::IsNameNumber(number));
    for (int number : {0, 10, 12, 21, 23, -1})
        QVERIFY(!CandidateModel::IsNameNumber(number));
}

void tst_Candidates::shownRowsAsTabsAndCsv()
{
    CandidateModel model;
    model.setNames(CandidateList::FromNames({"Bella", "Max \"Ace\"", "Rex"}).names);
    CandidateFilter shown;
    shown.setSourceModel(&model);
    shown.setWishedNumber(2);
    QCOMPARE(CandidateRows::ShownAsTabs(shown),
             "Name\tNumber\tKeywords\n"
             "Max \"Ace\"\t2\tLoving, Peaceful, Thoughtful\n"
             "Rex\t2\tLoving, Peaceful, Thoughtful\n");
    // RFC 4180: CRLF line ends; a field with a comma or a quote is quoted,
    // its quotes doubled; UTF-8 without a byte order mark.
    QCOMPARE(CandidateRows::ShownAsCsv(shown),
             QByteArray("Name,Number,Keywords\r\n"
                        "\"Max \"\"Ace\"\"\",2,\"Loving, Peaceful, Thoughtful\"\r\n"
                        "Rex,2,\"Loving, Peaceful, Thoughtful\"\r\n"));
    model.setNames({QStringLiteral("Zo\u00eb")});
    shown.setWishedNumber(0);
    QCOMPARE(CandidateRows::ShownAsCsv(shown), QStringLiteral("Name,Number,Keywords\r\nZo\u00eb,5,\"Bold, Daring, Restlessness\"\r\n").toUtf8());
}

// The shipped names: at least 200, each once, letters only, and enough of
// them that a person wishing for any number up to 9, or for 11, finds some.
void tst_Candidates::suggestionsOfferEveryNumberAName()
{
    const QStringList suggestions = CandidateList::Suggestions();
    QVERIFY2(suggestions.size() >= 200, qPrintable(QString::number(suggestions.size())));
    static const QRegularExpression lettersOnly(QStringLiteral("^[A-Za-z]+$"));
    for (const QString& name : suggestions)
        QVERIFY2(lettersOnly.match(name).hasMatch(), qPrintable(name));
    CandidateModel model;
    model.setNames(suggestions);
    for (int number : CandidateModel::WishableNumbers()) {
        if (number != 22)
            QVERIFY2(model.countOf(number) >= 5, qPrintable(QString::number(number)));
    }
}

RURUDEZ_TEST_GUILESS_MAIN(tst_Candidates)
#include "tst_Candidates.moc"
