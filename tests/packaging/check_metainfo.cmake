# SPDX-License-Identifier: MIT
# Validates the AppStream metainfo with every hint, the pedantic ones too, and
# fails on any finding but one: the component id keeps its upper-case letters
# (com.rurudez.Rurudez), which the pedantic check cid-contains-uppercase-letter
# reports and which renaming would take from every installed desktop.
# --strict makes appstreamcli itself fail on anything above pedantic; the
# pedantic hints only show in the report, so the report is read as well.
execute_process(
  COMMAND ${APPSTREAMCLI} validate --no-net --pedantic --strict ${METAINFO}
  RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
string(REGEX MATCHALL "(^|\n)[EWIP]: [^\n]*" findings "${report}")
set(unexpected "")
foreach(finding IN LISTS findings)
  string(STRIP "${finding}" finding)
  if(NOT finding MATCHES "^P: [^ ]+: cid-contains-uppercase-letter ")
    string(APPEND unexpected "  ${finding}\n")
  endif()
endforeach()
if(NOT result EQUAL 0 OR NOT unexpected STREQUAL "")
  message(FATAL_ERROR "appstreamcli validate (exit status ${result}) found:\n${unexpected}\nFull report:\n${report}")
endif()
message(STATUS "${report}")
