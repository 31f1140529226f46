// SPDX-License-Identifier: MIT
// The reading card fits every output it is drawn on: a 1200 px wide image
// in the window's look, an A4 and a Letter page in paper's. Every text the
// card draws must lie on the page and clear of every other, for the longest
// reading and for names far too long for a line.
#include "TestMain.h"
#include "engine/modPetNumerology.h"
#include "controls/FormStyle.h"
#include "card/ReadingCard.h"
#include "reading/ReadingReport.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <string_view>

namespace {

// The number whose interpretation is the longest in the reading table.
int numberWithLongestInterpretation()
{
    const auto& table = modPetNumerology::ReadingTable();
    return std::max_element(table.begin(), table.end(), [](const auto& a, const auto& b) {
               return a.interpretation.size() < b.interpretation.size();
           })->number;
}

} // namespace

class tst_ReadingCard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textsStayOnThePageAndApart_data();
    void textsStayOnThePageAndApart();
};

void tst_ReadingCard::initTestCase()
{
    FormStyle::registerFonts();
}

void tst_ReadingCard::textsStayOnThePageAndApart_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("image") << "image";
    QTest::newRow("A4") << "A4";
    QTest::newRow("Letter") << "Letter";
}

void tst_ReadingCard::textsStayOnThePageAndApart()
{
    QFETCH(QString, target);

    // The first name: 3,640 letters I and one F make 32,766, the largest
    // total that gives a 6; fifty more letters are left out at the limit and
    // six characters count nothing, so the working takes three lines. The
    // last name, broken by blanks and hyphens, has a number of its own.
    const QString first = QString(3640, QLatin1Char('I')) + QStringLiteral("F") + QString(50, QLatin1Char('Q'))
        + QStringLiteral("-\u00eb 7,'");
    const QString last = QStringLiteral("Sir Reginald Bartholomew-Fitzwilliam ").repeated(8) + QStringLiteral("Q");
    const ReadingReport report = ReadingReport::Of(first, last);
    QCOMPARE(report.First().number, numberWithLongestInterpretation());
    QVERIFY(report.Last().number != report.First().number);
    QCOMPARE(report.First().working.count(QLatin1Char('\n')), 2);

    const bool paper = target != QLatin1String("image");
    const ReadingCard card(report, paper ? ReadingCard::Look::Paper : ReadingCard::Look::Window);
    QImage image;
    QBuffer pdf;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    QRectF page;
    if (!paper) {
        image = card.ToImage();
        QCOMPARE(image.width(), 1200);
        QVERIFY(painter.begin(&image));
        page = image.rect();
    } else {
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        writer = std::make_unique<QPdfWriter>(&pdf);
        writer->setPageLayout(QPageLayout(QPageSize(target == QLatin1String("A4") ? QPageSize::A4 : QPageSize::Letter),
                                          QPageLayout::Portrait, QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        QVERIFY(painter.begin(writer.get()));
        page = QRectF(0, 0, writer->width(), writer->height());
    }
    const QList<ReadingCard::DrawnText> drawn = card.Paint(painter, page);
    painter.end();

    // Everything the reading has to say is on the card, each name with its
    // own number beside it.
    QStringList texts;
    for (const auto& text : drawn)
        texts.append(QString(text.text).replace(QChar(0x00a0), QLatin1Char(' ')));
    for (const ReadingReport::NameReading& reading : report.Names()) {
        for (const QString& part : {reading.heading, reading.working, reading.keywords, reading.interpretation})
            QVERIFY2(texts.contains(part), qPrintable(part));
        const qsizetype heading = texts.indexOf(reading.heading);
        QCOMPARE(texts.value(heading - 1), QString::number(reading.number));
    }
    QVERIFY(texts.contains(QStringLiteral("Rurudez")));

    // The long names, cut short with the count of the letters left out,
    // counted as the working counts them: the letters shown and the letters
    // left out make the working's letter count.
    const QRegularExpression note(QStringLiteral("^(.+)\u2026 \\((\\d+) more letters?\\)$"));
    for (const ReadingReport::NameReading& reading : report.Names()) {
        const QRegularExpressionMatch match = note.match(texts.value(texts.indexOf(reading.heading) + 1));
        QVERIFY2(match.hasMatch(), qPrintable(texts.value(texts.indexOf(reading.heading) + 1)));
        QVERIFY(reading.name.startsWith(match.captured(1)));
        const QByteArray shown = match.captured(1).toUtf8();
        const std::size_t shownLetters =
            modPetNumerology::ExplainNameNumber(std::string_view(shown.constData(), std::size_t(shown.size())))
                .letterCount;
        QCOMPARE(shownLetters + match.captured(2).toULongLong(), reading.steps.letterCount);
    }

    // The working breaks between terms, never between a letter and its
    // value.
    const QRegularExpression partedPair(QStringLiteral("(^|[ +])[A-Z]$"));
    for (const ReadingCard::DrawnText& text : drawn) {
        for (const QString& line : text.lines)
            QVERIFY2(!line.contains(partedPair), qPrintable(text.lines.join(QLatin1String(" | "))));
    }

    for (qsizetype i = 0; i < drawn.size(); ++i) {
        const ReadingCard::DrawnText& text = drawn.at(i);
        QVERIFY2(!text.bounds.isEmpty(), qPrintable(text.text.left(60)));
        QVERIFY2(page.contains(text.bounds),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 leaves the page %6x%7")
                                .arg(text.text.left(60))
                                .arg(text.bounds.x())
                                .arg(text.bounds.y())
                                .arg(text.bounds.width())
                                .arg(text.bounds.height())
                                .arg(page.width())
                                .arg(page.height())));
        for (qsizetype j = i + 1; j < drawn.size(); ++j) {
            QVERIFY2(!text.bounds.intersects(drawn.at(j).bounds),
                     qPrintable(text.text.left(40) + QStringLiteral(" overlaps ") + drawn.at(j).text.left(40)));
        }
    }
}

RURUDEZ_TEST_MAIN(tst_ReadingCard)
#include "tst_ReadingCard.moc"
