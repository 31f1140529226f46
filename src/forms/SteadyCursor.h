// SPDX-License-Identifier: MIT
// SteadyCursor: no blinking text cursor in a box that holds a very long text.
//
// A line edit lays its whole text out again for every paint, and the blink
// of its cursor asks for a paint twice a second. With a few megabytes of
// pasted text each of those paints takes longer than the blink itself, so
// the program would spend a whole core on doing nothing. While such a box
// has the focus, the cursor stands still instead: the application's cursor
// flash time is 0 and comes back as it was once the focus leaves or the text
// is short again. It changes nothing else of the box: what it holds, what it
// shows and how it takes keys stay the same.
#pragma once

#include <QObject>

class QLineEdit;

class SteadyCursor : public QObject {
    Q_OBJECT
public:
    // From this many characters on the cursor does not blink.
    static constexpr int kLongText = 100000;

    // Watches the box for as long as it lives.
    static void install(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SteadyCursor(QLineEdit* box);
    void update();

    QLineEdit* m_box;
};
