# SPDX-License-Identifier: MIT
# A program's RUNPATH (or RPATH) may name only absolute folders. An empty
# entry means the current folder to the dynamic loader, and a relative one is
# taken from wherever the program is started: either would load a
# libQt6Core.so.6 that happens to lie there.
# Usage: cmake -DREADELF=... -DPROGRAM=... -P check_runpath.cmake
execute_process(COMMAND ${READELF} -d ${PROGRAM}
  RESULT_VARIABLE result OUTPUT_VARIABLE dynamic ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "readelf failed on ${PROGRAM}: ${errors}")
endif()
string(REGEX MATCHALL "\\((RUNPATH|RPATH)\\)[^\n]*\\[[^]\n]*\\]" entries "${dynamic}")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" path "${entry}")
  # Split on ':' by hand: a CMake list would drop the empty entries.
  string(REPLACE ":" ";:;" parts "${path}")
  set(folder "")
  foreach(part IN LISTS parts ITEMS ":")
    if(part STREQUAL ":")
      if(NOT folder MATCHES "^/" AND NOT folder MATCHES "^\\$ORIGIN")
        message(FATAL_ERROR "${PROGRAM} has the search path '${path}' with the entry '${folder}', which is not absolute")
      endif()
      set(folder "")
    else()
      set(folder "${part}")
    endif()
  endforeach()
endforeach()
message(STATUS "${PROGRAM}: search path entries are absolute (${entries})")
