// SPDX-License-Identifier: MIT
// frmMain: the keys of the desktop conventions and the commands they reach.
#include "windows/frmMain.h"

#include "controls/TabStrip.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace {

// How long a keyboard-opened menu stays on its own before its first command
// is selected, while assistive technology listens.
constexpr std::chrono::milliseconds kMenuToldFirst{150};

} // namespace

void frmMain::createDesktopKeys()
{
    // F1 is the online help anywhere in the window; the Help menu shows it.
    mnuOnline->setShortcut(QKeySequence::HelpContents);

    // The menus show the reading commands' keys from the start.
    mnuSaveReading->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuPrintReading->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // A new comparison of names, anywhere in the window.
    mnuCompare->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));

    auto* menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("contextMenuKey"));
    menuKey->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
    menuKey->setShortcutContext(Qt::WindowShortcut);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this, &frmMain::OpenContextMenuOfFocus);
}

void frmMain::createReadingKeys()
{
    // The reading commands answer their keys only while the focus is on the
    // result page: on the input page Ctrl with a letter stays a typed
    // control character, which the name boxes refuse with their message.
    mnuCopyReading->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    for (QAction* command : {mnuCopyReading, mnuSaveReading, mnuPrintReading}) {
        command->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        fraResult->addAction(command);
    }
}

void frmMain::OpenContextMenuOfFocus()
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != this)
        return;
    // Under the selected tab, or in the middle of any other control; the
    // event goes up to the control's container when it has no menu itself.
    const QPoint at = target == TS && TS->currentIndex() >= 0 ? TS->tabRect(TS->currentIndex()).center()
                                                              : target->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &request);
}

void frmMain::StartOnFirstCommand(QMenu* menu)
{
    // As the desktop's menus do: the arrow keys go on from there, and a
    // screen reader tells the menu and that command.
    const QList<QAction*> commands = menu->actions();
    const auto first = std::find_if(commands.cbegin(), commands.cend(), [](const QAction* command) {
        return command->isEnabled() && command->isVisible() && !command->isSeparator();
    });
    if (first == commands.cend())
        return;
    // Told as newly selected even when it was the last one used.
    menu->setActiveAction(nullptr);
    if (!QAccessible::isActive()) {
        menu->setActiveAction(*first);
        return;
    }
    // A screen reader tells the menu when it takes the focus, but passes
    // over that focus if the command's comes before it has read the menu:
    // the command is selected a moment later.
    QAccessibleEvent opened(menu, QAccessible::Focus);
    QAccessible::updateAccessibility(&opened);
    QTimer::singleShot(kMenuToldFirst, menu, [menu, command = QPointer<QAction>(*first)] {
        // Unless the arrow keys have chosen one meanwhile.
        if (command && menu->isVisible() && !menu->activeAction())
            menu->setActiveAction(command);
    });
}

void frmMain::ShowReadingCommands(bool available)
{
    mnuCopyReading->setEnabled(available);
    mnuSaveReading->setEnabled(available);
    mnuPrintReading->setEnabled(available);
}
