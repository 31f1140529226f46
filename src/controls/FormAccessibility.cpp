// SPDX-License-Identifier: MIT
#include "controls/FormAccessibility.h"

#include "controls/FormControls.h"
#include "controls/LabelText.h"
#include "controls/LinkLabel.h"
#include "controls/ResultLabel.h"
#include "controls/SharedPlace.h"
#include "controls/TabStrip.h"
#include "controls/ToldEvents.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTextDocument>
#include <QWindow>

namespace {

// One tab of a TabStrip. Tabs are no widgets, so this interface is
// registered by the strip's interface, which owns it.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(TabStrip* strip, int index)
        : m_strip(strip)
        , m_index(index)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    bool isValid() const override { return m_strip && m_index < m_strip->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_strip ? m_strip->window()->windowHandle() : nullptr;
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.selectable = true;
        state.selected = m_strip->currentIndex() == m_index;
        state.focused = state.selected && m_strip->hasFocus();
        state.disabled = !m_strip->isTabEnabled(m_index);
        state.invisible = !m_strip->isVisible();
        return state;
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect local = m_strip->tabRect(m_index);
        return QRect(m_strip->mapToGlobal(local.topLeft()), local.size());
    }

    QString text(QAccessible::Text type) const override
    {
        if (!isValid())
            return QString();
        switch (type) {
        case QAccessible::Name:
            return FormControls::CaptionText(m_strip->tabText(m_index));
        case QAccessible::Description: {
            // What the tab opens, so that a screen reader tells it on
            // arriving at the tab.
            const QString description = m_strip->tabDescription(m_index);
            return description.isEmpty() ? m_strip->tabToolTip(m_index) : description;
        }
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_strip); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && isValid())
            m_strip->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int index() const { return m_index; }

private:
    QPointer<TabStrip> m_strip;
    int m_index;
};

class TabStripAccessible : public QAccessibleWidget {
public:
    explicit TabStripAccessible(TabStrip* strip)
        : QAccessibleWidget(strip, QAccessible::PageTabList)
    {
    }

    ~TabStripAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    TabStrip* strip() const { return static_cast<TabStrip*>(widget()); }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            if (!name.isEmpty())
                return name;
            const int current = strip()->currentIndex();
            return current < 0 ? QString() : FormControls::CaptionText(strip()->tabText(current));
        }
        return QAccessibleWidget::text(type);
    }

    int childCount() const override { return strip()->count(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= strip()->count())
            return nullptr;
        if (const QAccessible::Id id = m_tabs.value(index))
            return QAccessible::accessibleInterface(id);
        auto* tab = new TabAccessible(strip(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || child->role() != QAccessible::PageTab)
            return -1;
        for (auto it = m_tabs.cbegin(); it != m_tabs.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        return child(strip()->tabAt(strip()->mapFromGlobal(QPoint(x, y))));
    }

private:
    mutable QHash<int, QAccessible::Id> m_tabs;
};

// A label that opens a web page when clicked: a link that can be pressed.
class LinkLabelAccessible : public LabelTextAccessible {
public:
    explicit LinkLabelAccessible(LinkLabel* label)
        : LabelTextAccessible(label, QAccessible::Link)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = LabelTextAccessible::state();
        state.linked = true;
        if (SharedPlace::isCovered(widget()))
            state.invisible = true;
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction())
            emit static_cast<LinkLabel*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(name);
    }
};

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
