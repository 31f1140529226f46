// SPDX-License-Identifier: MIT
// The exit promotion window on a fake platform, and small helpers for its
// refer-a-friend boxes, shared by the exit window's test suites.
#pragma once

#include "FakePlatform.h"
#include "windows/frmNagScreen2.h"
#include "web/modHelp.h"
#include "web/modTellAFriend.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace NagScreenFixture {

using modTellAFriend::Field;

// A field's placeholder, as the program spells it.
inline QString ph(Field field)
{
    return modTellAFriend::Placeholder(field);
}

// Stands for "leave txtMessage as the window opened it".
inline const QString kUntouched = QStringLiteral("<untouched>");

// The product site's home address as it must appear in taf6: ":" and "/"
// percent-encoded (the configured host names are plain DNS names).
inline QString encodedProductHome()
{
    return modHelp::ProductHomeAddress()
        .replace(QLatin1String(":"), QLatin1String("%3A"))
        .replace(QLatin1String("/"), QLatin1String("%2F"));
}

inline QString textOf(QWidget* box)
{
    if (auto* edit = qobject_cast<QPlainTextEdit*>(box))
        return edit->toPlainText();
    return qobject_cast<QLineEdit*>(box)->text();
}

// A fake platform, then the window on it (so Form_Load draws from the fake).
struct Fixture {
    explicit Fixture(const QList<float>& randoms = {})
    {
        platform.randoms = randoms;
        form = std::make_unique<frmNagScreen2>();
    }

    bool showActive()
    {
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }

    QWidget* box(const QString& name) const { return form->findChild<QWidget*>(name); }

    // Into a box the way a user gets there: a click, or for the hidden
    // message box the Tab key from the box before it.
    void enter(QWidget* box)
    {
        if (box == form->txtMessage) {
            form->txtFriendName->setFocus(Qt::TabFocusReason);
            QTest::keyClick(form->txtFriendName, Qt::Key_Tab);
        } else {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
        }
    }

    void leave() { QTest::mouseClick(form->Picture1, Qt::LeftButton); }

    void fill(const QString& name, const QString& email, const QString& message, const QString& friendName,
              const QString& friendEmail)
    {
        form->txtName->setText(name);
        form->txtEmail->setText(email);
        if (message != kUntouched)
            form->txtMessage->setPlainText(message);
        form->txtFriendName->setText(friendName);
        form->txtFriendEmail->setText(friendEmail);
    }

    FakePlatform platform;
    std::unique_ptr<frmNagScreen2> form;
};

} // namespace NagScreenFixture
