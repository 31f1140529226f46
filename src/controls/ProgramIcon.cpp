// SPDX-License-Identifier: MIT
#include "controls/ProgramIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<int, 8> kShippedExtents{16, 22, 24, 32, 48, 64, 128, 256};

// The sizes a title bar, a panel and a task switcher ask a window for. The
// window system takes every size a window icon offers at start-up, decoded
// and sent over its connection; the desktop entry's icons serve the larger
// views.
constexpr std::array<int, 4> kWindowExtents{16, 24, 32, 48};

// Decodes only the shipped image that a request needs, when it is needed.
// `offered` is the list of sizes the icon tells the window system about.
class ShippedIconEngine : public QIconEngine {
public:
    explicit ShippedIconEngine(QList<int> offered) : m_offered(std::move(offered)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int wanted = std::max(1, std::max(size.width(), size.height()));
        const auto found = std::lower_bound(kShippedExtents.begin(), kShippedExtents.end(), wanted);
        const int extent = found == kShippedExtents.end() ? kShippedExtents.back() : *found;
        QPixmap image = shipped(extent);
        if (extent != wanted)
            image = image.scaled(wanted, wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && qApp) {
            QStyleOption option;
            option.palette = QApplication::palette();
            image = QApplication::style()->generatedIconPixmap(mode, image, &option);
        }
        return image;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QSize pixels(int(std::ceil(rect.width() * ratio)), int(std::ceil(rect.height() * ratio)));
        painter->drawPixmap(rect, pixmap(pixels, mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int extent = std::min(size.width(), size.height());
        return QSize(extent, extent);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int extent : m_offered)
            sizes.append(QSize(extent, extent));
        return sizes;
    }

    QString key() const override { return QStringLiteral("rurudez-shipped"); }
    QIconEngine* clone() const override { return new ShippedIconEngine(m_offered); }

private:
    QList<int> m_offered;

    static QPixmap shipped(int extent)
    {
        const QString cacheKey = QStringLiteral("rurudez-icon-%1").arg(extent);
        QPixmap image;
        if (!QPixmapCache::find(cacheKey, &image)) {
            image.load(extent == 32 ? QStringLiteral(":/rurudez.png")
                                    : QStringLiteral(":/icons/rurudez-%1.png").arg(extent));
            QPixmapCache::insert(cacheKey, image);
        }
        return image;
    }
};

} // namespace

namespace ProgramIcon {

QIcon icon()
{
    return QIcon(new ShippedIconEngine(QList<int>(kShippedExtents.begin(), kShippedExtents.end())));
}

QIcon windowIcon()
{
    return QIcon(new ShippedIconEngine(QList<int>(kWindowExtents.begin(), kWindowExtents.end())));
}

QPixmap pixmapFor(const QWidget* widget, int logicalSize)
{
    return icon().pixmap(QSize(logicalSize, logicalSize), widget->devicePixelRatioF());
}

} // namespace ProgramIcon
