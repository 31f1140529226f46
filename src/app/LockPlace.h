// SPDX-License-Identifier: MIT
// LockPlace: the folder the single-instance lock lives in.
//
// Every copy of the program a user starts must pick the same folder, and
// nobody else may be able to put anything there:
//   - the user's runtime folder ($XDG_RUNTIME_DIR), when it is a folder of
//     the user's own that nobody else can write to;
//   - inside a Flatpak sandbox, the part of it that the sandbox shares with
//     every other start of the same app ($XDG_RUNTIME_DIR/app/$FLATPAK_ID);
//     the rest of a sandbox's runtime folder is its own, so a lock there
//     would never meet another start's;
//   - without a usable runtime folder, a private folder in the user's cache
//     home, created for the user alone (mode 0700).
// A folder that exists but belongs to somebody else, or that others can
// write to, is never used: there is then no place, and the caller runs
// without a lock rather than trust it.
#pragma once

#include <QString>

namespace LockPlace {

// The folder, made when it is missing; empty when there is none the user
// can trust.
QString Folder();

} // namespace LockPlace
