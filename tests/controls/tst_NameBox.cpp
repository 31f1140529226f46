// SPDX-License-Identifier: MIT
// A name box holds at most 32,767 characters: text that would make it
// longer is refused whole, with a message, however it comes in.
#include "TestMain.h"
#include "FakePlatform.h"
#include "controls/NameBox.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QtTest>

class tst_NameBox : public QObject {
    Q_OBJECT

private slots:
    void limit_data();
    void limit();
};

namespace {

enum class Way { Type, PasteKey, PasteCommand, InputMethod, Drop };

} // namespace

Q_DECLARE_METATYPE(Way)

void tst_NameBox::limit_data()
{
    QTest::addColumn<int>("before");   // letters in the box beforehand
    QTest::addColumn<int>("selected"); // of those, how many are selected at the end
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("added");    // letters typed, pasted, committed or dropped
    QTest::addColumn<bool>("taken");

    const int limit = NameBox::kLongestName;
    QTest::newRow("typing the last letter") << limit - 1 << 0 << Way::Type << 1 << true;
    QTest::newRow("typing past the limit") << limit << 0 << Way::Type << 1 << false;
    QTest::newRow("typing over a selection at the limit") << limit << 1 << Way::Type << 1 << true;
    QTest::newRow("Shift+Insert up to the limit") << 2 << 0 << Way::PasteKey << limit - 2 << true;
    QTest::newRow("Shift+Insert one past") << 2 << 0 << Way::PasteKey << limit - 1 << false;
    QTest::newRow("Shift+Insert over a selection") << 10 << 10 << Way::PasteKey << limit << true;
    QTest::newRow("Shift+Insert of megabytes") << 2 << 0 << Way::PasteKey << 8 * 1024 * 1024 << false;
    QTest::newRow("Paste command up to the limit") << 2 << 0 << Way::PasteCommand << limit - 2 << true;
    QTest::newRow("Paste command one past") << 2 << 0 << Way::PasteCommand << limit - 1 << false;
    QTest::newRow("input method up to the limit") << 2 << 0 << Way::InputMethod << limit - 2 << true;
    QTest::newRow("input method one past") << 2 << 0 << Way::InputMethod << limit - 1 << false;
    QTest::newRow("drop one past") << 2 << 0 << Way::Drop << limit - 1 << false;
}

void tst_NameBox::limit()
{
    QFETCH(int, before);
    QFETCH(int, selected);
    QFETCH(Way, way);
    QFETCH(int, added);
    QFETCH(bool, taken);

    FakePlatform platform;
    QWidget window;
    auto* box = new NameBox(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setFocus();

    const QString had(before, QLatin1Char('b'));
    box->setText(had);
    box->setSelection(before - selected, selected);
    const QString text(added, QLatin1Char('a'));
    switch (way) {
    case Way::Type:
        QTest::keyClicks(box, text);
        break;
    case Way::PasteKey:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::PasteCommand: // what the context menu's Paste calls
        QApplication::clipboard()->setText(text);
        box->paste();
        break;
    case Way::InputMethod: {
        QInputMethodEvent input;
        input.setCommitString(text);
        QCoreApplication::sendEvent(box, &input);
        break;
    }
    case Way::Drop: {
        QMimeData data;
        data.setText(text);
        const QPoint at = box->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &drop);
        break;
    }
    }

    if (taken) {
        QVERIFY(platform.messages.isEmpty());
        QCOMPARE(box->text(), had.left(before - selected) + text);
    } else {
        QCOMPARE(platform.messageTexts(), QStringList{QStringLiteral("A name can be at most 32,767 characters long.")});
        QCOMPARE(platform.messages.at(0).icon, Platform::MessageIcon::Critical);
        QCOMPARE(platform.messages.at(0).buttons, Platform::MessageButtons::Ok);
        QCOMPARE(box->text(), had);
        QVERIFY(box->hasFocus());
    }
}

RURUDEZ_TEST_MAIN(tst_NameBox)
#include "tst_NameBox.moc"
