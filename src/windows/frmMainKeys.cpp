// SPDX-License-Identifier: MIT
// frmMain: the keys of the desktop conventions and the commands they reach.
#include "windows/frmMain.h"

#include "controls/TabStrip.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>

void frmMain::createDesktopKeys()
{
    // F1 is the online help anywhere in the window; the Help menu shows it.
    mnuOnline->setShortcut(QKeySequence::HelpContents);

    // The menus show the reading commands' keys from the start.
    mnuSaveReading->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuPrintReading->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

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
    // A menu opened from the keyboard starts on its first command, as the
    // desktop's menus do: the arrow keys go on from there, and a screen
    // reader tells the menu and that command.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        const QList<QAction*> commands = menu->actions();
        const auto first = std::find_if(commands.cbegin(), commands.cend(), [](const QAction* command) {
            return command->isEnabled() && command->isVisible() && !command->isSeparator();
        });
        if (first != commands.cend()) {
            // Told as newly selected even when it was the last one used.
            menu->setActiveAction(nullptr);
            menu->setActiveAction(*first);
        }
    }
}

void frmMain::ShowReadingCommands(bool available)
{
    mnuCopyReading->setEnabled(available);
    mnuSaveReading->setEnabled(available);
    mnuPrintReading->setEnabled(available);
}
