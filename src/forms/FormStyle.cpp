#include "forms/FormStyle.h"

#include <QFontDatabase>
#include <QPalette>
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
