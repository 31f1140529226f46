// SPDX-License-Identifier: MIT
// CaughtError: the trace an exception leaves when the program goes on
// without what threw it. Called inside a catch block, Log writes one
// warning through Qt's message handler (standard error): what was being
// done, and what went wrong as far as the exception tells.
#pragma once

namespace CaughtError {

// `doing` names the step that failed ("showing the exit window"). Outside
// a catch block there is no exception to describe; the step is named all
// the same.
void Log(const char* doing);

} // namespace CaughtError
