// SPDX-License-Identifier: MIT
// ReadingCard: a complete reading drawn as one card in the program's own
// colours and fonts, for the saved image, the PDF and the printed page.
//
// It comes in two looks: the window's (dark blue, for the screen and the
// image) and paper's (white, dark text, the window's colours as accents,
// larger type so that it reads well at the size of a printed page).
//
// The card is laid out in units of its own, kWidth wide; its height follows
// from the reading. One routine, Paint, draws it on any painter, scaled to
// fit the area it is given, so every output looks alike. The card shows the
// program's name and icon, and for each name: the name (elided with the count
// of the letters A to Z left out when it does not fit), its number, the
// working behind the number in a smaller line (never broken between a letter
// and its value), the keywords and the interpretation. It does not choose
// files, printers or page sizes, and it shows no messages.
#pragma once

#include "reading/ReadingReport.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QPainter;
class QPaintDevice;

class ReadingCard {
public:
    // The card's width in its own units; an image of it is as many pixels
    // wide.
    static constexpr qreal kWidth = 1200;

    enum class Look { Window, Paper };

    // A text the card drew: the rectangle it covers, in the painter's device
    // coordinates, its font size in device pixels, its colour and the lines
    // it was broken into.
    struct DrawnText {
        QRectF bounds;
        QString text;
        qreal pixelSize = 0;
        QColor color;
        QStringList lines;
    };

    explicit ReadingCard(ReadingReport report, Look look = Look::Window);

    // The card's height in its own units when laid out with the fonts of
    // `device`.
    qreal Height(QPaintDevice* device) const;

    // Draws the card as large as fits into `area` (in the painter's
    // coordinates), centred in it. Returns every text it drew, with where it
    // went.
    QList<DrawnText> Paint(QPainter& painter, const QRectF& area) const;

    // The card as an image kWidth pixels wide, carrying the reading's title
    // and its text as the image's "Title" and "Description".
    QImage ToImage() const;

    // Draws the card in the middle of the first page of a PDF writer or
    // printer, within its margins. False when nothing could be drawn there.
    bool PaintPage(QPagedPaintDevice& device) const;

private:
    struct Item;
    QList<Item> Layout(QPainter& painter, qreal* height) const;

    ReadingReport m_report;
    Look m_look;
};
