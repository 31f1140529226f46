// SPDX-License-Identifier: MIT
// UnloadAllForms: the end of the program.
//
// Closes every loaded window in load order (each window's own close handler
// runs; a window that fails to close is passed over) and then ends the
// process at once with status 0, so that no further handler of the program
// runs. A close handler may call UnloadAllForms again; the innermost call
// ends the process.
#pragma once

namespace modHelp {

void UnloadAllForms();

} // namespace modHelp
