// SPDX-License-Identifier: MIT
// A library that loads but exports no printing entry: what a printing
// library of another build, or any other file under its name, looks like.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT int rurudez_something_else()
{
    return 0;
}
