// SPDX-License-Identifier: MIT
#include "card/ReadingCard.h"

#include "engine/modPetNumerology.h"
#include "controls/FormStyle.h"
#include "controls/ProgramIcon.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace {

// Card units; the card is kWidth wide.
constexpr qreal kMargin = 56;
constexpr qreal kBorderInset = 18;
constexpr qreal kIconSize = 80;
constexpr qreal kNumberColumn = 170;
constexpr qreal kColumnGap = 24;
constexpr qreal kSectionGap = 36;
// Names longer than this are never measured whole: they cannot fit.
constexpr qsizetype kLongestMeasuredName = 2000;

const int kWrap = Qt::TextWordWrap;

// The colours and type sizes of a look. Every text colour keeps a contrast
// of at least 4.5:1 against the card's background.
struct Scheme {
    QColor background;
    QColor frame;
    QColor rule;
    QColor title;
    QColor subtitle;
    QColor number;
    QColor heading;
    QColor name;
    QColor working;
    QColor body;
    qreal titleSize;
    qreal subtitleSize;
    qreal nameSize;
    qreal headingSize;
    qreal bodySize;
    qreal workingSize;
};

const Scheme& scheme(ReadingCard::Look look)
{
    static const Scheme window{FormStyle::windowBlue(), FormStyle::buttonBlue(), FormStyle::headingLilac(),
                               Qt::white, FormStyle::cyan(), FormStyle::yellow(),
                               QColor(226, 190, 240), // the headings' lilac, light enough to read on the blue
                               Qt::white, QColor(214, 219, 240), FormStyle::cyan(),
                               40, 20, 34, 20, 20, 15};
    // Paper: dark text on white, the window's blue and lilac as accents.
    // On a page the card is about 186 mm wide, so a card unit is about
    // 0.44 pt: the body comes out at about 10.5 pt, the working at 8.4 pt.
    static const Scheme paper{Qt::white, FormStyle::buttonBlue(), FormStyle::headingLilac(),
                              FormStyle::windowBlue(), QColor(0, 90, 110), FormStyle::windowBlue(),
                              QColor(110, 50, 135), FormStyle::navy(), QColor(70, 70, 80), QColor(30, 30, 40),
                              40, 22, 36, 24, 24, 19};
    return look == ReadingCard::Look::Paper ? paper : window;
}

// Fonts are sized in pixels of the card, so that the card keeps its
// proportions on a device of any resolution; unhinted, so that widths scale
// with the card.
QFont cardFont(qreal pixelSize, bool bold)
{
    QFont font = FormStyle::verdana(10, bold);
    font.setPixelSize(qRound(pixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The letters A to Z in `text`, counted as the name number counts them.
qsizetype lettersIn(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return qsizetype(
        modPetNumerology::ExplainNameNumber(std::string_view(utf8.constData(), std::size_t(utf8.size())))
            .letterCount);
}

// `name` on one line within `width`; when it does not fit, its beginning
// with an ellipsis and the count of the letters A to Z left out (the
// letters the working counts), or the ellipsis alone when only other
// characters are left out.
QString elidedName(QPainter& painter, const QString& name, qsizetype letters, qreal width)
{
    auto fits = [&](const QString& text) {
        return painter.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::TextSingleLine, text).width() <= width;
    };
    const QList<uint> codes = name.toUcs4();
    const qsizetype total = codes.size();
    if (total <= kLongestMeasuredName && fits(name))
        return name;
    auto shortened = [&](qsizetype kept) {
        const QString beginning = QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), kept);
        const qsizetype left = letters - lettersIn(beginning);
        QString text = beginning + QChar(0x2026);
        if (left > 0) {
            text += (left == 1 ? QCoreApplication::translate("ReadingCard", " (%1 more letter)")
                              : QCoreApplication::translate("ReadingCard", " (%1 more letters)"))
                        .arg(left);
        }
        return text;
    };
    // The longest beginning that fits together with its note.
    qsizetype low = 0;
    qsizetype high = std::min(total - 1, kLongestMeasuredName);
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(shortened(middle)))
            low = middle;
        else
            high = middle - 1;
    }
    return shortened(low);
}

// The working as the card shows it: a letter and its value ("M 4") are
// never parted at the end of a line.
QString unbrokenPairs(QString working)
{
    static const QRegularExpression pair(QStringLiteral("\\b([A-Z]) ([1-9])\\b"));
    return working.replace(pair, QStringLiteral("\\1\u00a0\\2"));
}

// The lines `text` is broken into when drawn with `font` into `width`.
QStringList linesOf(QPaintDevice* device, const QFont& font, qreal width, int flags, QString text)
{
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setWrapMode(flags & Qt::TextWordWrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace

struct ReadingCard::Item {
    enum class Kind { Text, Line, Icon, Frame };
    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    QFont font;
    QColor color;
    int flags = 0;
};

ReadingCard::ReadingCard(ReadingReport report, Look look)
    : m_report(std::move(report))
    , m_look(look)
{
}

QList<ReadingCard::Item> ReadingCard::Layout(QPainter& painter, qreal* height) const
{
    const Scheme& colours = scheme(m_look);
    QList<Item> items;
    const qreal contentWidth = kWidth - 2 * kMargin;

    // Adds a text at (x, y), at most `width` wide, and returns its bottom.
    auto text = [&](qreal x, qreal y, qreal width, const QString& content, const QFont& font, const QColor& color,
                    int flags) {
        painter.setFont(font);
        const QRectF bounds = painter.boundingRect(QRectF(x, y, width, 1e6), flags, content);
        Item item;
        item.rect = QRectF(x, y, width, bounds.height());
        item.text = content;
        item.font = font;
        item.color = color;
        item.flags = flags;
        items.append(item);
        return y + bounds.height();
    };
    auto line = [&](qreal y) {
        Item item;
        item.kind = Item::Kind::Line;
        item.rect = QRectF(kMargin, y, contentWidth, 0);
        item.color = colours.rule;
        items.append(item);
    };

    // The program's name and icon.
    qreal y = kMargin;
    Item icon;
    icon.kind = Item::Kind::Icon;
    icon.rect = QRectF(kMargin, y, kIconSize, kIconSize);
    items.append(icon);
    const qreal titleX = kMargin + kIconSize + kColumnGap;
    const qreal titleWidth = kWidth - kMargin - titleX;
    qreal titleBottom = text(titleX, y + 2, titleWidth, QStringLiteral("Rurudez"), cardFont(colours.titleSize, true),
                             colours.title, Qt::TextSingleLine);
    titleBottom = text(titleX, titleBottom + 4, titleWidth, QCoreApplication::translate("ReadingCard", "Your pet's numerology reading"),
                       cardFont(colours.subtitleSize, false), colours.subtitle, kWrap);
    y = std::max(y + kIconSize, titleBottom) + kSectionGap / 2;
    line(y);
    y += kSectionGap / 2 + 8;

    const qreal columnX = kMargin + kNumberColumn + kColumnGap;
    const qreal columnWidth = kWidth - kMargin - columnX;
    const QFont headingFont = cardFont(colours.headingSize, true);
    const QFont bodyFont = cardFont(colours.bodySize, true);
    const QFont nameFont = cardFont(colours.nameSize, true);
    for (std::size_t i = 0; i < m_report.Names().size(); ++i) {
        const ReadingReport::NameReading& reading = m_report.Names()[i];
        if (i > 0) {
            line(y);
            y += kSectionGap;
        }
        const qreal numberBottom = text(kMargin, y, kNumberColumn, QString::number(reading.number),
                                        cardFont(80, true), colours.number, Qt::AlignHCenter | Qt::TextSingleLine);

        qreal bottom = text(columnX, y, columnWidth, reading.heading, headingFont, colours.heading,
                            Qt::TextSingleLine);
        painter.setFont(nameFont);
        const QString name = elidedName(painter, reading.name, qsizetype(reading.steps.letterCount), columnWidth);
        bottom = text(columnX, bottom + 2, columnWidth, name, nameFont, colours.name, Qt::TextSingleLine);
        bottom = text(columnX, bottom + 6, columnWidth, unbrokenPairs(reading.working),
                      cardFont(colours.workingSize, false), colours.working, kWrap);
        bottom = text(columnX, bottom + 18, columnWidth, QCoreApplication::translate("ReadingCard", "Keywords"), headingFont, colours.heading,
                      Qt::TextSingleLine);
        bottom = text(columnX, bottom + 4, columnWidth, reading.keywords, bodyFont, colours.body, kWrap);
        bottom = text(columnX, bottom + 18, columnWidth, QCoreApplication::translate("ReadingCard", "Interpretation"), headingFont,
                      colours.heading, Qt::TextSingleLine);
        bottom = text(columnX, bottom + 4, columnWidth, reading.interpretation, bodyFont, colours.body, kWrap);
        y = std::max(numberBottom, bottom) + kSectionGap;
    }

    *height = y - kSectionGap + kMargin;
    Item frame;
    frame.kind = Item::Kind::Frame;
    frame.rect = QRectF(0, 0, kWidth, *height).adjusted(kBorderInset, kBorderInset, -kBorderInset, -kBorderInset);
    frame.color = colours.frame;
    items.prepend(frame);
    return items;
}

qreal ReadingCard::Height(QPaintDevice* device) const
{
    QPainter painter(device);
    qreal height = 0;
    Layout(painter, &height);
    return height;
}

QList<ReadingCard::DrawnText> ReadingCard::Paint(QPainter& painter, const QRectF& area) const
{
    painter.save();
    qreal height = 0;
    const QList<Item> items = Layout(painter, &height);

    const qreal scale = std::min(area.width() / kWidth, area.height() / height);
    painter.translate(area.left() + (area.width() - kWidth * scale) / 2,
                      area.top() + (area.height() - height * scale) / 2);
    painter.scale(scale, scale);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(QRectF(0, 0, kWidth, height), scheme(m_look).background);

    QList<DrawnText> drawn;
    for (const Item& item : items) {
        switch (item.kind) {
        case Item::Kind::Frame:
            painter.setPen(QPen(item.color, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(item.rect);
            break;
        case Item::Kind::Line:
            painter.setPen(QPen(item.color, 2));
            painter.drawLine(item.rect.topLeft(), item.rect.topRight());
            break;
        case Item::Kind::Icon: {
            // The largest shipped image, so that print and PDF stay sharp.
            const QPixmap image = ProgramIcon::icon().pixmap(QSize(256, 256));
            painter.drawPixmap(item.rect, image, QRectF(image.rect()));
            break;
        }
        case Item::Kind::Text: {
            painter.setFont(item.font);
            painter.setPen(item.color);
            QRectF bounds;
            painter.drawText(item.rect, item.flags, item.text, &bounds);
            drawn.append({painter.transform().mapRect(bounds), item.text, item.font.pixelSize() * scale, item.color,
                          linesOf(painter.device(), item.font, item.rect.width(), item.flags, item.text)});
            break;
        }
        }
    }
    painter.restore();
    return drawn;
}

QImage ReadingCard::ToImage() const
{
    QImage probe(1, 1, QImage::Format_RGB32);
    const int height = int(std::ceil(Height(&probe)));
    QImage image(int(kWidth), height, QImage::Format_RGB32);
    image.fill(scheme(m_look).background);
    QPainter painter(&image);
    Paint(painter, QRectF(0, 0, kWidth, height));
    painter.end();
    image.setText(QStringLiteral("Title"), m_report.Title());
    image.setText(QStringLiteral("Description"), m_report.Text());
    return image;
}

bool ReadingCard::PaintPage(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    Paint(painter, QRectF(0, 0, device.width(), device.height()));
    return painter.end();
}
