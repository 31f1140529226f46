// SPDX-License-Identifier: MIT
#include "controls/AltChords.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

namespace {

// Longer than any replay waits for the screen reader's answer; an Alt press
// that never comes again (no reader listens) is forgotten then.
constexpr int kReplayWithinMs = 5000;

class AltChordWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            return altPressed(static_cast<QKeyEvent*>(event));
        case QEvent::Shortcut: {
            const QKeySequence& keys = static_cast<const QShortcutEvent*>(event)->key();
            // The newest chord from the keyboard used its Alt, unless its
            // replay has come already (the menu bar then let go of it at
            // this shortcut).
            if (m_newestAwaitsReplay && !keys.isEmpty() && (keys[0].keyboardModifiers() & Qt::AltModifier))
                m_awaitingReplay.last().used = true;
            return false;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // The Alt press told before it is over.
            m_replay = nullptr;
            // The replayed press and release of a used Alt go no further
            // either: an open menu would close at them.
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (m_keptAltKeys > 0 && key->key() == Qt::Key_Alt && key->timestamp() == 0) {
                if (event->type() == QEvent::KeyRelease)
                    m_keptAltKeys = 0;
                return true;
            }
            return false;
        }
        default:
            return false;
        }
    }

private:
    struct Chord {
        QDeadlineTimer replayDeadline;
        bool used = false;
    };

    // An Alt press, told to each control up the chain: true keeps it from
    // the window.
    bool altPressed(QKeyEvent* key)
    {
        if (key->key() != Qt::Key_Alt || (key->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier)))
            return false;
        if (key->timestamp() != 0) {
            // From the keyboard: a chord begins, and its replay may follow.
            if (key->timestamp() != m_newestTimestamp) {
                m_newestTimestamp = key->timestamp();
                m_awaitingReplay.append(Chord{QDeadlineTimer(kReplayWithinMs), false});
                m_newestAwaitsReplay = true;
            }
            return false;
        }
        if (key == m_replay)
            return false; // the same replay, passed on up the chain
        m_replay = key;
        while (!m_awaitingReplay.isEmpty() && m_awaitingReplay.constFirst().replayDeadline.hasExpired())
            m_awaitingReplay.removeFirst();
        if (m_awaitingReplay.isEmpty()) {
            m_newestAwaitsReplay = false;
            return false;
        }
        const Chord chord = m_awaitingReplay.takeFirst();
        m_newestAwaitsReplay = !m_awaitingReplay.isEmpty();
        if (!chord.used)
            return false;
        // Taken: it goes neither up the chain nor to the shortcuts.
        key->accept();
        m_keptAltKeys = 1;
        return true;
    }

    QList<Chord> m_awaitingReplay; // Alt presses from the keyboard, oldest first
    bool m_newestAwaitsReplay = false;
    quint64 m_newestTimestamp = 0;
    const QKeyEvent* m_replay = nullptr;
    int m_keptAltKeys = 0; // while the replayed Alt of a used chord is kept from the window
};

} // namespace

namespace AltChords {

void install()
{
    static QPointer<AltChordWatch> watch;
    if (watch || !QCoreApplication::instance())
        return;
    watch = new AltChordWatch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

} // namespace AltChords
