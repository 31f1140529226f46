// SPDX-License-Identifier: MIT
// LockPlace: where the single-instance lock lives.
//
// Every start of the program by the same user on the same machine must
// find the same lock, whatever else its environment says: the place
// follows the user's home folder (where the settings live too) and the
// machine, and nothing else. The runtime and cache variables
// (XDG_RUNTIME_DIR, XDG_CACHE_HOME) are not asked: a start with one of
// them unset, or pointing somewhere unusable, would otherwise look for the
// lock somewhere else than a start with them set. The lock file is named
// after the machine, so that a home shared over the network gives one
// window per machine, not one in all.
//
// The places, in order; a start takes the first where a lock can be had
// (or is held by another copy), and only moves on from a place that is
// blocked for every start alike (a file where a folder should be, a folder
// that is read-only or cannot be trusted, something at the lock's own
// name that cannot be taken away):
//   - <home>/.cache/rurudez, then <home>/.local/state/rurudez;
//   - inside a Flatpak sandbox (told by /.flatpak-info, whose app id is
//     taken from there too, never from FLATPAK_ID alone): the part of the
//     user's runtime folder that the sandbox shares with every start of
//     the same app, /run/user/<uid>/app/<app id>, then the app's own
//     cache folder, <home>/.var/app/<app id>/cache/rurudez.
// A place is used only when every folder from the root down passes
// TrustedPath's rule.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/types.h>

namespace LockPlace {

// What decides the places for a start.
struct Where {
    QByteArray home; // the home folder: $HOME when it is absolute, else the account's
    QByteArray machine; // names this machine: its machine id, else its host name
    QByteArray sandboxApp; // the app id inside a Flatpak sandbox; empty outside one
    uid_t user = 0;
};

// This start's.
Where OfThisStart();

// The lock files to try, in order, for the program called `program`.
QList<QByteArray> Candidates(const Where& where, const QString& program);

// Makes the folder `file` lies in when it is missing, for this user alone,
// and checks it and every folder above it. Returns the file's path with
// links resolved, or empty with what is wrong in `reason`.
QByteArray Prepare(const QByteArray& file, QString* reason);

} // namespace LockPlace
