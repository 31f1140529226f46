# SPDX-License-Identifier: MIT
# Shared by the packaging checks: faults are gathered in `faults`, so that a
# check tells every rule a file breaks at once.
set(faults "")
# require(<fault> <condition>...): notes the fault unless the condition holds.
function(require fault)
  if(NOT (${ARGN}))
    set(faults "${faults}  ${fault}\n" PARENT_SCOPE)
  endif()
endfunction()
