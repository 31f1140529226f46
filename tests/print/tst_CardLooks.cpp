// SPDX-License-Identifier: MIT
// The reading card reads well where people meet it: the PNG in the
// window's colours, the saved PDF, and the page printed into a PDF file
// on A4 and on Letter, rendered by poppler's pdftoppm as a viewer shows it. On the
// rendered pixels every text keeps a contrast of at least 4.5:1 against
// what lies behind it, and a page holds a light card in its middle, with
// body text of at least 10 pt and the working of at least 8 pt, as laid
// out and as poppler's pdftotext reads the file.
#include "TestMain.h"
#include "engine/modPetNumerology.h"
#include "controls/FormStyle.h"
#include "card/ReadingCard.h"
#include "card/ReadingFile.h"
#include "print/ReadingPrinter.h"
#include "reading/ReadingReport.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRenderDpi = 150;

qreal channel(int value)
{
    const qreal c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

qreal luminance(QRgb rgb)
{
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

qreal contrast(QRgb a, QRgb b)
{
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text in `image` within `rect`: what lies behind it is
// the colour most of the rectangle shows, the text the pixel that stands
// out from it the most.
qreal textContrast(const QImage& image, const QRect& rect)
{
    QHash<QRgb, int> counts;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    qreal best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, contrast(background, it.key()));
    return best;
}

// The words of a PDF's first page in reading order, each with the height
// of its box in points as pdftotext gives it: the font's ascent and
// descent at the size the word is set in.
struct Word {
    QString text;
    qreal height = 0;
};

QList<Word> wordsOf(const QString& pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000))
        return {};
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"[^\"]+\" yMin=\"([^\"]+)\" xMax=\"[^\"]+\" yMax=\"([^\"]+)\">([^<]*)</word>"));
    QList<Word> words;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString text = match.captured(3);
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.append({text, match.captured(2).toDouble() - match.captured(1).toDouble()});
    }
    return words;
}

// The smallest height among the words of `phrase` where they stand one
// after another on the page; 0 when they are not there.
qreal smallestHeight(const QList<Word>& words, const QString& phrase)
{
    const QStringList wanted = phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype start = 0; start + wanted.size() <= words.size(); ++start) {
        qreal smallest = 1e9;
        qsizetype i = 0;
        while (i < wanted.size() && words.at(start + i).text == wanted.at(i)) {
            smallest = std::min(smallest, words.at(start + i).height);
            ++i;
        }
        if (i == wanted.size())
            return smallest;
    }
    return 0;
}

// The longest reading: a first name whose working takes three lines and
// whose number has the longest interpretation, and a long last name.
ReadingReport longestReading()
{
    return ReadingReport::Of(QString(3640, QLatin1Char('I')) + QStringLiteral("F") + QString(50, QLatin1Char('Q'))
                                 + QStringLiteral("-\u00eb 7,'"),
                             QStringLiteral("Sir Reginald Bartholomew-Fitzwilliam ").repeated(8));
}

} // namespace

class tst_CardLooks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textsReadWell_data();
    void textsReadWell();
};

void tst_CardLooks::initTestCase()
{
    FormStyle::registerFonts();
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
             "pdftoppm (poppler-utils) renders the printed pages");
}

void tst_CardLooks::textsReadWell_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("PNG") << "png";
    QTest::newRow("saved PDF") << "pdf";
    QTest::newRow("printed to a file, A4") << "A4";
    QTest::newRow("printed to a file, Letter") << "Letter";
}

void tst_CardLooks::textsReadWell()
{
    QFETCH(QString, output);
    const ReadingReport report = longestReading();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    QImage rendered;
    QList<ReadingCard::DrawnText> drawn;
    qreal pointsPerPixel = 0; // of the device the card was laid out on
    const QString pdf = dir.filePath(QStringLiteral("reading.pdf"));
    if (output == QLatin1String("png")) {
        const QString path = dir.filePath(QStringLiteral("card.png"));
        QString error;
        QVERIFY2(ReadingFile::Save(report, path, ReadingFile::Format::Png, &error), qPrintable(error));
        QVERIFY(rendered.load(path));
        // Where the card put its texts, laid out on an image of that size.
        QImage layout(rendered.size(), QImage::Format_RGB32);
        QPainter painter(&layout);
        drawn = ReadingCard(report).Paint(painter, QRectF(layout.rect()));
    } else {
        const QString& path = pdf;
        QPrinter printer(QPrinter::HighResolution);
        QString error;
        if (output == QLatin1String("pdf")) {
            QVERIFY2(ReadingFile::Save(report, path, ReadingFile::Format::Pdf, &error), qPrintable(error));
            printer.setPageLayout(ReadingFile::DefaultPageLayout());
        } else {
            printer.setPageSize(QPageSize(output == QLatin1String("A4") ? QPageSize::A4 : QPageSize::Letter));
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            QVERIFY2(ReadingPrinter::Print(report, printer, &error), qPrintable(error));
        }

        QProcess pdftoppm;
        pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kRenderDpi),
                                                    QStringLiteral("-png"), QStringLiteral("-singlefile"), path,
                                                    dir.filePath(QStringLiteral("page"))});
        QVERIFY(pdftoppm.waitForFinished(60000));
        QCOMPARE(pdftoppm.exitCode(), 0);
        QVERIFY(rendered.load(dir.filePath(QStringLiteral("page.png"))));
        rendered = rendered.convertToFormat(QImage::Format_RGB32);

        // Where the card put its texts, laid out on a page like the file's.
        const QPageLayout pageLayout = printer.pageLayout();
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter writer(&buffer);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(pageLayout);
        QPainter painter(&writer);
        drawn = ReadingCard(report, ReadingCard::Look::Paper)
                    .Paint(painter, QRectF(0, 0, writer.width(), writer.height()));
        painter.end();
        // Into the rendered page's pixels.
        const qreal toRendered = qreal(kRenderDpi) / printer.resolution();
        const QPointF origin = pageLayout.paintRectPixels(printer.resolution()).topLeft();
        pointsPerPixel = 72.0 / printer.resolution();
        for (ReadingCard::DrawnText& text : drawn) {
            text.bounds = QRectF((text.bounds.topLeft() + origin) * toRendered, text.bounds.size() * toRendered);
        }
    }
    QVERIFY(!drawn.isEmpty());

    // Every text against what lies behind it.
    qreal lowest = 100;
    for (const ReadingCard::DrawnText& text : drawn) {
        const QRect rect = text.bounds.toAlignedRect() & rendered.rect();
        QVERIFY2(!rect.isEmpty(), qPrintable(text.text.left(40)));
        const qreal ratio = textContrast(rendered, rect);
        lowest = std::min(lowest, ratio);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2:1").arg(text.text.left(40)).arg(ratio, 0, 'f', 2)));
    }
    qInfo("lowest text contrast: %.2f:1", lowest);
    if (output == QLatin1String("png"))
        return;

    // Type sizes on the page.
    qreal body = 100;
    qreal working = 100;
    for (const ReadingReport::NameReading& reading : report.Names()) {
        for (const ReadingCard::DrawnText& text : drawn) {
            const qreal points = text.pixelSize * pointsPerPixel;
            if (text.text == reading.keywords || text.text == reading.interpretation)
                body = std::min(body, points);
            else if (QString(text.text).replace(QChar(0x00a0), QLatin1Char(' ')) == reading.working)
                working = std::min(working, points);
        }
    }
    qInfo("laid out: body text %.1f pt, working %.1f pt", body, working);
    QVERIFY2(body >= 10, qPrintable(QString::number(body)));
    QVERIFY2(working >= 8, qPrintable(QString::number(working)));

    // The same, read from the file: a word's box is as high as the font's
    // ascent and descent at the size it is set in.
    QFont font = FormStyle::verdana(10);
    font.setPixelSize(1000);
    const QFontMetricsF metrics(font);
    const qreal boxPerPoint = (metrics.ascent() + metrics.descent()) / 1000;
    const QList<Word> words = wordsOf(pdf);
    for (const ReadingReport::NameReading& reading : report.Names()) {
        const qreal keywords = smallestHeight(words, reading.keywords) / boxPerPoint;
        const qreal workingLine =
            smallestHeight(words, reading.working.split(QLatin1Char('\n')).constLast()) / boxPerPoint;
        qInfo("in the file: keywords %.1f pt, working %.1f pt", keywords, workingLine);
        QVERIFY2(keywords >= 10, qPrintable(reading.keywords));
        QVERIFY2(workingLine >= 8, qPrintable(reading.working));
    }

    // A light card in the middle of the page: the box of everything drawn
    // is centred, and mostly paper white.
    QRect ink;
    qsizetype white = 0;
    for (int y = 0; y < rendered.height(); ++y) {
        for (int x = 0; x < rendered.width(); ++x) {
            if (luminance(rendered.pixel(x, y)) < 0.9)
                ink |= QRect(x, y, 1, 1);
        }
    }
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        for (int x = ink.left(); x <= ink.right(); ++x)
            white += luminance(rendered.pixel(x, y)) >= 0.9 ? 1 : 0;
    }
    const QPointF offCentre = QRectF(ink).center() - QRectF(rendered.rect()).center();
    const qreal whiteShare = qreal(white) / (qreal(ink.width()) * ink.height());
    qInfo("card %dx%d px on a %dx%d px page, %.1f %% white, centre off by %.1f, %.1f px", ink.width(), ink.height(),
          rendered.width(), rendered.height(), 100 * whiteShare, offCentre.x(), offCentre.y());
    QVERIFY2(std::abs(offCentre.x()) <= rendered.width() * 0.02, qPrintable(QString::number(offCentre.x())));
    QVERIFY2(std::abs(offCentre.y()) <= rendered.height() * 0.02, qPrintable(QString::number(offCentre.y())));
    QVERIFY2(whiteShare >= 0.8, qPrintable(QString::number(whiteShare)));
}

RURUDEZ_TEST_MAIN(tst_CardLooks)
#include "tst_CardLooks.moc"
