# SPDX-License-Identifier: MIT
# Validates the desktop entry with desktop-file-validate, and checks that it
# says the program has a single main window (SingleMainWindow=true), so that
# no desktop offers "New Window", which would only end in "Application is
# already running".
#
# SingleMainWindow came with version 1.5 of the Desktop Entry format. A
# validator that knows only an older version (its --help names the version
# it follows) rejects every key it has not heard of; such a validator checks
# the entry without that one line, and the line is checked here instead.
file(STRINGS ${ENTRY} lines)
set(group "")
set(single_main_window "")
foreach(line IN LISTS lines)
  if(line MATCHES "^\\[(.*)\\]$")
    set(group "${CMAKE_MATCH_1}")
  elseif(group STREQUAL "Desktop Entry" AND line MATCHES "^SingleMainWindow=(.*)$")
    set(single_main_window "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT single_main_window STREQUAL "true")
  message(FATAL_ERROR "the desktop entry must say SingleMainWindow=true in [Desktop Entry], "
                      "it says \"${single_main_window}\"")
endif()

execute_process(COMMAND ${VALIDATOR} --help OUTPUT_VARIABLE usage ERROR_VARIABLE usage)
set(checked ${ENTRY})
if(usage MATCHES "Desktop Entry [a-z]+ 1\\.[0-4]([^0-9]|$)")
  get_filename_component(name ${ENTRY} NAME)
  set(checked ${WORK}/${name})
  file(READ ${ENTRY} text)
  string(REGEX REPLACE "(^|\n)SingleMainWindow=true\n" "\\1" text "${text}")
  file(MAKE_DIRECTORY ${WORK})
  file(WRITE ${checked} "${text}")
endif()
execute_process(COMMAND ${VALIDATOR} ${checked} RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0 OR NOT report STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate (exit status ${result}) found:\n${report}")
endif()
message(STATUS "desktop entry valid; SingleMainWindow=true")
