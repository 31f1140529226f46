// SPDX-License-Identifier: MIT
#include "controls/FormAccessibility.h"

#include "controls/LabelText.h"
#include "controls/LinkLabel.h"
#include "controls/LinkLabelAccessible.h"
#include "controls/ResultLabel.h"
#include "controls/SharedPlace.h"
#include "controls/TabStrip.h"
#include "controls/TabStripAccessible.h"
#include "controls/ToldEvents.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QLabel>
#include <QTextDocument>

namespace {

// The program's accessibility factory: the interface for each of its own
// kinds of controls, null where Qt's own serves.
QAccessibleInterface* formControlFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("TabStrip"))
        return new TabStripAccessible(static_cast<TabStrip*>(object));
    if (className == QLatin1String("ResultLabel"))
        return new LabelTextAccessible(static_cast<ResultLabel*>(object), QAccessible::StaticText);
    if (className == QLatin1String("LinkLabel"))
        return new LinkLabelAccessible(static_cast<LinkLabel*>(object));
    if (QAccessibleInterface* shared = SharedPlace::accessibleFor(className, object))
        return shared;
    // A label of text offers it with its characters' boxes; a picture
    // keeps Qt's own interface.
    if (className == QLatin1String("QLabel")) {
        auto* label = static_cast<QLabel*>(object);
        const bool plain = label->textFormat() == Qt::PlainText
                           || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
        if (label->pixmap().isNull() && !label->text().isEmpty() && plain)
            return new LabelTextAccessible(label, QAccessible::StaticText);
        return nullptr;
    }
    // A frame holds a part of its window: a panel, not a window of its own.
    if (className == QLatin1String("QFrame") && static_cast<QFrame*>(object)->frameShape() != QFrame::NoFrame)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    // The exit window is made of a plain widget: a window to assistive
    // technology, named by its title, not an anonymous filler.
    if (className == QLatin1String("frmNagScreen2"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

namespace FormAccessibility {

void install()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(formControlFactory);
    installToldEvents();
}

} // namespace FormAccessibility
