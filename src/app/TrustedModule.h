// SPDX-License-Identifier: MIT
// TrustedModule: loading one of the program's own libraries, and nothing
// another user could have put in its place.
//
// The window's library and the printing library are loaded by path. Before
// anything of a library is mapped, it is checked as ssh checks its keys:
// every folder from the root down to the library (its real path, links
// resolved) belongs to root or to the user and is writable by nobody else,
// unless it is sticky like /tmp; the library is a regular file of root or
// the user that nobody else may write; and its ELF form fits this build and
// lies whole inside the file, so that a file cut short is refused instead
// of killing the program with SIGBUS once mapped.
//
// Paths are bytes, as the kernel has them: a folder whose name is not
// UTF-8 works like any other. They are decoded only for messages.
#pragma once

#include <QByteArray>
#include <QString>

namespace TrustedModule {

// The executable of this process, links resolved; empty when the kernel
// cannot tell it.
QByteArray ExecutablePath();

// The folder `path` lies in: everything before its last slash ("/" for a
// file in the root).
QByteArray FolderOf(const QByteArray& path);

// Whether anything at all lies at `path`: a link to nothing, or a file in a
// folder that cannot be read, counts as something.
bool Exists(const QByteArray& path);

// Checks the library at `path`, loads it (each symbol resolved now, none
// shared with later libraries) and finds the function `entryName`. On any
// failure returns null with "<file>: <reason>" in `error`; a refused library
// is never mapped. A loaded library stays loaded.
void* Load(const QByteArray& path, const char* entryName, QString* error);

// A path for messages.
QString Shown(const QByteArray& path);

} // namespace TrustedModule
