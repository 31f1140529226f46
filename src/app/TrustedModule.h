// SPDX-License-Identifier: MIT
// TrustedModule: loading one of the program's own libraries, and nothing
// another user could have put in its place.
//
// The window's library and the printing library are loaded by path. Before
// anything of a library is mapped, it is checked as ssh checks its keys:
// every folder from the root down to the library (its real path, links
// resolved) and the library itself pass TrustedPath's rule; the library is
// a regular file; and its ELF form fits this build and lies whole inside
// the file, so that a file cut short is refused instead of killing the
// program with SIGBUS once mapped. The file is opened once, checked through
// that descriptor and loaded through it: a file renamed over the path after
// the check is never the one loaded.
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

// The file a loaded library was loaded from, given the name the dynamic
// loader knows it by (dladdr's dli_fname): Load hands the loader a name
// under /proc/self/fd, which this turns back into the file's path. Empty
// when it cannot be told.
QByteArray LoadedFrom(const char* loaderName);

// A path for messages.
QString Shown(const QByteArray& path);

} // namespace TrustedModule
