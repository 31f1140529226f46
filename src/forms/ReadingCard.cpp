// SPDX-License-Identifier: MIT
#include "forms/ReadingCard.h"

#include "forms/FormStyle.h"
#include "forms/ProgramIcon.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Card units; the card is kWidth wide.
constexpr qreal kMargin = 56;
// Distance from each card edge to the drawn frame.
constexpr qreal kBorderInset = 18;
constexpr qreal kIconSize = 80;
constexpr qreal kNumberColumn = 170;
constexpr qreal kColumnGap = 24;
constexpr qreal kSectionGap = 36;
// Names longer than this are never measured whole: they cannot fit.
constexpr qsizetype kLongestMeasuredName = 2000;

const int kWrap = Qt::TextWordWrap;

// Fonts are sized in pixels of the card, so that the card keeps its
// proportions on a device of any resolution; unhinted, so that widths scale
// with the card.
QFont cardFont(qreal pixelSize, bool bold)
{
    // The point size passed here is replaced by the pixel size set next, so only the family and
    // boldness come from it.
    QFont font = FormStyle::verdana(10, bold);
    font.setPixelSize(qRound(pixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QColor workingGrey()
{
    return QColor(214, 219, 240);
}

// `name` on one line within `width`; when it does not fit, its beginning
// with an ellipsis and the count of characters left out.
QString elidedName(QPainter& painter, const QString& name, qreal width)
{
    // Measures on one line inside a huge box, so the text never wraps or clips and the width
    // compared is its full natural width.
    auto fits = [&](const QString& text) {
        return painter.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::TextSingleLine, text).width() <= width;
    };
    // Works in code points, so a cut never splits a surrogate pair and the count in the note is of
    // code points.
    const QList<uint> codes = name.toUcs4();
    const qsizetype total = codes.size();
    // A name over the limit is never measured whole; it goes straight to the search.
    if (total <= kLongestMeasuredName && fits(name))
        return name;
    // Keeps the first `kept` code points, then an ellipsis and the count left out: with 10 code
    // points and kept = 7 it gives the first 7, "…" and " (3 more letters)".
    auto shortened = [&](qsizetype kept) {
        const qsizetype left = total - kept;
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), kept) + QChar(0x2026)
            + QStringLiteral(" (%1 more %2)").arg(left).arg(left == 1 ? QStringLiteral("letter")
                                                                       : QStringLiteral("letters"));
    };
    // The longest beginning that fits together with its note.
    qsizetype low = 0;
    // At least one code point must be cut, or the whole name would have been returned above; the
    // search never looks past kLongestMeasuredName. If nothing fits, low stays 0 and only the
    // ellipsis and note remain.
    qsizetype high = std::min(total - 1, kLongestMeasuredName);
    while (low < high) {
        // Rounds up so that low = middle always moves forward: low 4, high 5 tries 5, not 4.
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(shortened(middle)))
            low = middle;
        else
            high = middle - 1;
    }
    return shortened(low);
}

} // namespace

// One drawing step in card units, worked out by Layout and replayed by Paint; only the fields its
// kind needs are filled.
struct ReadingCard::Item {
    enum class Kind { Text, Line, Icon, Frame };
    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    QFont font;
    QColor color;
    int flags = 0;
};

ReadingCard::ReadingCard(ReadingReport report)
    : m_report(std::move(report))
{
}

// Lays out the whole card in card units, using the painter only to measure text in its fonts, and
// reports the card's height through `height`. Items are in drawing order.
QList<ReadingCard::Item> ReadingCard::Layout(QPainter& painter, qreal* height) const
{
    QList<Item> items;
    const qreal contentWidth = kWidth - 2 * kMargin;

    // Adds a text at (x, y), at most `width` wide, and returns its bottom.
    auto text = [&](qreal x, qreal y, qreal width, const QString& content, const QFont& font, const QColor& color,
                    int flags) {
        painter.setFont(font);
        // Height is measured at the given width with the given flags, so wrapped text gets its
        // full height; the bounds' width is not kept.
        const QRectF bounds = painter.boundingRect(QRectF(x, y, width, 1e6), flags, content);
        Item item;
        // The item keeps the full column width, so alignment flags such as centring act across the
        // column when painted.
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
        item.color = FormStyle::headingLilac();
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
    qreal titleBottom = text(titleX, y + 2, titleWidth, QStringLiteral("Rurudez"), cardFont(40, true), Qt::white,
                             Qt::TextSingleLine);
    titleBottom = text(titleX, titleBottom + 4, titleWidth, QStringLiteral("Your pet's numerology reading"),
                       cardFont(20, false), FormStyle::cyan(), kWrap);
    // The rule goes below whichever is lower, the icon or the title lines, half a section gap
    // further down.
    y = std::max(y + kIconSize, titleBottom) + kSectionGap / 2;
    line(y);
    y += kSectionGap / 2 + 8;

    const qreal columnX = kMargin + kNumberColumn + kColumnGap;
    const qreal columnWidth = kWidth - kMargin - columnX;
    const QFont headingFont = cardFont(20, true);
    const QFont bodyFont = cardFont(20, true);
    // Each name of the report gets its own section, with a rule above every section after the
    // first.
    for (std::size_t i = 0; i < m_report.Names().size(); ++i) {
        const ReadingReport::NameReading& reading = m_report.Names()[i];
        if (i > 0) {
            line(y);
            y += kSectionGap;
        }
        // The name number fills the left column, centred; the text column beside it starts at the
        // same y.
        const qreal numberBottom = text(kMargin, y, kNumberColumn, QString::number(reading.number),
                                        cardFont(80, true), FormStyle::yellow(),
                                        Qt::AlignHCenter | Qt::TextSingleLine);

        qreal bottom = text(columnX, y, columnWidth, reading.heading, headingFont, FormStyle::headingLilac(),
                            Qt::TextSingleLine);
        const QFont nameFont = cardFont(34, true);
        // elidedName measures with the painter's current font, so that font must be the name font
        // before the call.
        painter.setFont(nameFont);
        bottom = text(columnX, bottom + 2, columnWidth, elidedName(painter, reading.name, columnWidth), nameFont,
                      Qt::white, Qt::TextSingleLine);
        bottom = text(columnX, bottom + 6, columnWidth, reading.working, cardFont(15, false), workingGrey(), kWrap);
        bottom = text(columnX, bottom + 18, columnWidth, QStringLiteral("Keywords"), headingFont,
                      FormStyle::headingLilac(), Qt::TextSingleLine);
        bottom = text(columnX, bottom + 4, columnWidth, reading.keywords, bodyFont, FormStyle::cyan(), kWrap);
        bottom = text(columnX, bottom + 18, columnWidth, QStringLiteral("Interpretation"), headingFont,
                      FormStyle::headingLilac(), Qt::TextSingleLine);
        bottom = text(columnX, bottom + 4, columnWidth, reading.interpretation, bodyFont, FormStyle::cyan(), kWrap);
        // The next section starts below the taller of the two columns.
        y = std::max(numberBottom, bottom) + kSectionGap;
    }

    *height = y - kSectionGap + kMargin;
    Item frame;
    frame.kind = Item::Kind::Frame;
    // The frame spans the full card height, inset on every side.
    frame.rect = QRectF(0, 0, kWidth, *height).adjusted(kBorderInset, kBorderInset, -kBorderInset, -kBorderInset);
    frame.color = FormStyle::buttonBlue();
    // Put first so it is painted before, and under, everything else.
    items.prepend(frame);
    return items;
}

// Measures on the given device so that font metrics, and with them the wrapped heights, match that
// device.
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

    // One scale for both axes that fits the whole card in the area; the card is centred across the
    // area and sits at its top.
    const qreal scale = std::min(area.width() / kWidth, area.height() / height);
    painter.translate(area.left() + (area.width() - kWidth * scale) / 2, area.top());
    painter.scale(scale, scale);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Fills the card itself, not the area, so any spare width beside the card is left as it was.
    painter.fillRect(QRectF(0, 0, kWidth, height), FormStyle::windowBlue());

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
            // The bounds are mapped through the current translation and scale, so each drawn text
            // comes back with its place in device coordinates.
            drawn.append({painter.transform().mapRect(bounds), item.text});
            break;
        }
        }
    }
    // Undoes the translation, scale, render hints, pen and font set above, so the caller's painter
    // is left as it was given.
    painter.restore();
    return drawn;
}

QImage ReadingCard::ToImage() const
{
    // A 1×1 image only supplies image metrics for measuring the height before the real image is
    // made.
    QImage probe(1, 1, QImage::Format_RGB32);
    // Rounded up so the last line of the card is not cut off.
    const int height = int(std::ceil(Height(&probe)));
    QImage image(int(kWidth), height, QImage::Format_RGB32);
    image.fill(FormStyle::windowBlue());
    QPainter painter(&image);
    // The area is the card's own width and measured height, so the scale comes to 1 or just under.
    Paint(painter, QRectF(0, 0, kWidth, height));
    return image;
}

// Returns false when painting on the device cannot begin or cannot be finished.
bool ReadingCard::PaintPage(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    Paint(painter, QRectF(0, 0, device.width(), device.height()));
    return painter.end();
}
