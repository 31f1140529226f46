// SPDX-License-Identifier: MIT
#include "controls/FormStyle.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace FormStyle {

namespace {

// The first installed face of a list, looked up once: asking the font
// database for a face it lacks makes it search its fallbacks each time.
// (The plain list of families, not hasFamily(), which asks fontconfig to
// resolve aliases and costs more than the lookup it saves.)
QString firstInstalled(std::initializer_list<const char*> families)
{
    const QStringList installed = QFontDatabase::families();
    for (const char* family : families) {
        if (installed.contains(QLatin1String(family), Qt::CaseInsensitive))
            return QLatin1String(family);
    }
    return QLatin1String(*families.begin());
}

// Paints a focus frame over a widget after the widget has painted itself.
class FocusFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Paint || !widget || !widget->hasFocus())
            return false;
        watched->event(event);
        QPainter painter(widget);
        QPen pen(widget->palette().color(widget->foregroundRole()), 1, Qt::DotLine);
        painter.setPen(pen);
        painter.drawRect(widget->rect().adjusted(1, 1, -2, -2));
        return true;
    }
};

} // namespace

QFont verdana(qreal pointSize, bool bold, bool underline)
{
    static const QString family = firstInstalled({"Verdana", "DejaVu Sans", "Bitstream Vera Sans"});
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setUnderline(underline);
    font.setItalic(false);
    font.setStrikeOut(false);
    return font;
}

QFont sansSerif(qreal pointSize, bool bold)
{
    static const QString family = firstInstalled({"MS Sans Serif", "DejaVu Sans", "Liberation Sans"});
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

void registerFonts()
{
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Bitstream Vera Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}

void setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void setFill(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    palette.setColor(QPalette::Button, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace FormStyle

namespace FormStyle {

QPalette classicPalette()
{
    const QColor face = buttonGrey();
    const QColor grey(128, 128, 128);
    QPalette palette(Qt::black, face, Qt::white, grey, QColor(160, 160, 160), Qt::black, Qt::white, Qt::white, face);
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto g = QPalette::ColorGroup(group);
        const bool disabled = g == QPalette::Disabled;
        palette.setColor(g, QPalette::WindowText, disabled ? grey : Qt::black);
        palette.setColor(g, QPalette::Button, face);
        palette.setColor(g, QPalette::Light, Qt::white);
        palette.setColor(g, QPalette::Midlight, QColor(223, 223, 223));
        palette.setColor(g, QPalette::Dark, grey);
        palette.setColor(g, QPalette::Mid, QColor(160, 160, 160));
        palette.setColor(g, QPalette::Text, disabled ? grey : Qt::black);
        palette.setColor(g, QPalette::BrightText, Qt::white);
        palette.setColor(g, QPalette::ButtonText, disabled ? grey : Qt::black);
        palette.setColor(g, QPalette::Base, disabled ? face : Qt::white);
        palette.setColor(g, QPalette::Window, face);
        palette.setColor(g, QPalette::Shadow, Qt::black);
        palette.setColor(g, QPalette::Highlight, navy());
        palette.setColor(g, QPalette::HighlightedText, Qt::white);
        palette.setColor(g, QPalette::Link, QColor(0, 0, 255));
        palette.setColor(g, QPalette::LinkVisited, QColor(128, 0, 128));
        palette.setColor(g, QPalette::AlternateBase, QColor(224, 224, 224));
        palette.setColor(g, QPalette::NoRole, QColor());
        palette.setColor(g, QPalette::ToolTipBase, QColor(255, 255, 225));
        palette.setColor(g, QPalette::ToolTipText, Qt::black);
        palette.setColor(g, QPalette::PlaceholderText, grey);
    }
    return palette;
}

QStyle* formStyle()
{
    // One for the whole program, owned by the application object.
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        if (style && qApp)
            style->setParent(qApp);
    }
    return style;
}

namespace {

constexpr char kPinned[] = "rurudezPinnedLooks";

void pinMenu(QMenu* menu, const QPalette& windowPalette);

void pin(QWidget* widget, const QPalette& around, const QPalette& windowPalette)
{
    // The roles the widget was given win; every other one comes from its
    // container, so that nothing is left for the desktop's palette to fill.
    QPalette pinned = widget->palette().resolve(around);
    // Every role counts as set, even where all of them came from around.
    pinned.setResolveMask(~QPalette::ResolveMask(0));
    widget->setPalette(pinned);
    if (QStyle* style = formStyle())
        widget->setStyle(style);
    for (QObject* child : widget->children()) {
        if (auto* menu = qobject_cast<QMenu*>(child))
            pinMenu(menu, windowPalette);
        else if (child->isWidgetType())
            pin(static_cast<QWidget*>(child), pinned, windowPalette);
    }
}

// A menu looks like the window's menus wherever it was opened from: in the
// window's colours, not those of the control it belongs to, and without
// the desktop's icons.
void pinMenu(QMenu* menu, const QPalette& windowPalette)
{
    menu->setProperty(kPinned, true);
    pin(menu, windowPalette, windowPalette);
    // Not merely hidden: an icon that is not drawn still widens the menu by
    // its column. The program's actions appear in no toolbar, so nothing
    // else loses it.
    for (QAction* action : menu->actions())
        action->setIcon(QIcon());
}

// Menus made while the program runs, such as the standard context menu of
// a text box, are pinned when they are first shown, before they take their
// size.
class MenuPinner : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Polish)
            return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || menu->property(kPinned).toBool() || !menu->parentWidget())
            return false;
        QWidget* window = menu->parentWidget()->window();
        if (window->property(kPinned).toBool())
            pinMenu(menu, window->palette());
        return false;
    }
};

} // namespace

void pinLooks(QWidget* window)
{
    const QPalette classic = classicPalette();
    // What the window's menus are pinned with: pin() marks every role of
    // theirs as set.
    const QPalette windowPalette = window->palette().resolve(classic);
    pin(window, classic, windowPalette);
    window->setProperty(kPinned, true);
    static QPointer<MenuPinner> pinner;
    if (!pinner && qApp) {
        pinner = new MenuPinner(qApp);
        qApp->installEventFilter(pinner);
    }
}

void pinLooksOfPart(QWidget* part)
{
    pin(part, part->parentWidget()->palette(), part->window()->palette());
}

void showFocus(QWidget* widget)
{
    widget->installEventFilter(new FocusFrame(widget));
}

} // namespace FormStyle
