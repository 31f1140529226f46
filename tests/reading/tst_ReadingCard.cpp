// SPDX-License-Identifier: MIT
// The reading card fits every output it is drawn on: a 1200 px wide image,
// an A4 and a Letter page. Every text the card draws must lie on the page
// and clear of every other, for the longest reading and for names far too
// long for a line.
#include "TestMain.h"
#include "engine/modPetNumerology.h"
#include "forms/FormStyle.h"
#include "forms/ReadingCard.h"
#include "forms/ReadingReport.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

#include <algorithm>
#include <memory>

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
    // last name, 301 letters, gives a 6 as well.
    const QString first = QString(3640, QLatin1Char('I')) + QStringLiteral("F") + QString(50, QLatin1Char('Q'))
        + QStringLiteral("-\u00eb 7,'");
    const QString last = QStringLiteral("F") + QString(300, QLatin1Char('I'));
    const ReadingReport report = ReadingReport::Of(first, last);
    QCOMPARE(report.First().number, numberWithLongestInterpretation());
    QCOMPARE(report.Last().number, numberWithLongestInterpretation());
    QCOMPARE(report.First().working.count(QLatin1Char('\n')), 2);

    const ReadingCard card(report);
    QImage image;
    QBuffer pdf;
    std::unique_ptr<QPdfWriter> writer;
    QPainter painter;
    QRectF page;
    if (target == QLatin1String("image")) {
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

    // Everything the reading has to say is on the card.
    QStringList texts;
    for (const auto& text : drawn)
        texts.append(text.text);
    for (const ReadingReport::NameReading& reading : report.Names()) {
        for (const QString& part : {reading.heading, reading.working, reading.keywords, reading.interpretation})
            QVERIFY2(texts.contains(part), qPrintable(part));
        QVERIFY(texts.contains(QString::number(reading.number)));
    }
    QVERIFY(texts.contains(QStringLiteral("Rurudez")));
    // The long names, cut short with the count of what was left out.
    const auto nameLine = [&](qsizetype total) {
        for (const QString& text : texts) {
            const QRegularExpression note(QStringLiteral("^([IF]+)\u2026 \\((\\d+) more letters\\)$"));
            const QRegularExpressionMatch match = note.match(text);
            if (match.hasMatch() && match.captured(1).size() + match.captured(2).toInt() == total)
                return true;
        }
        return false;
    };
    QVERIFY2(nameLine(first.size()), qPrintable(texts.join(QLatin1Char('|')).left(2000)));
    QVERIFY(nameLine(last.size()));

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
