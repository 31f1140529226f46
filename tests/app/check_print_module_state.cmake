# SPDX-License-Identifier: MIT
# The printing library links the static layers again, apart from the
# window's library: whatever state those layers keep for the process would
# be a second copy in it, which the window never sets. So the library must
# hold none of it: its symbol table (nm) names no part of the installed
# platform and its end tasks, the loaded windows, the translators, the
# latest reading, the referral or the functions handed down at start-up.
# What printing needs comes through its entry, rurudez_print_reading.
#
#   cmake -DNM=<nm> -DMODULE=<rurudez-print> -P check_print_module_state.cmake

execute_process(COMMAND ${NM} -C --defined-only ${MODULE}
                OUTPUT_VARIABLE symbols RESULT_VARIABLE failed ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "${NM} could not read ${MODULE}: ${errors}")
endif()
# A stripped library has nothing to show: then there is nothing to check.
if(NOT symbols MATCHES "ReadingCard::")
  message(FATAL_ERROR "no symbol table to check in ${MODULE}")
endif()

set(shared_state
  "Platform::"                      # the installed platform, the end tasks
  "QtPlatform::"
  "Forms::"                         # the loaded windows
  "Language::"                      # the translators
  "modPetNumerology::str"           # the latest reading
  "modPetNumerology::int"
  "modTellAFriend::"                # the referral
  "ReadingPrint::"                  # printing, as handed down to the windows
  "ReadingDialogs::"                # the save chooser
)
string(REPLACE "\n" ";" lines "${symbols}")
set(found "")
foreach(line IN LISTS lines)
  foreach(name IN LISTS shared_state)
    # The name as the symbol's own, not inside another's (QtPlatform is
    # not Platform).
    if(line MATCHES "^[0-9a-fA-F]* [A-Za-z] ${name}")
      string(APPEND found "\n  ${line}")
    endif()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "the printing library holds its own copy of state the window keeps:${found}")
endif()
message(STATUS "the printing library holds none of the window's state")
