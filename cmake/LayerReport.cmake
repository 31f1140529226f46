# SPDX-License-Identifier: MIT
# Fails with the report of tests that link above their layer, written at
# configure time by LayerGraph.cmake; passes when it is empty.
# Usage: cmake -DREPORT=<file> -P LayerReport.cmake
file(READ ${REPORT} report)
if(NOT report STREQUAL "")
  message(FATAL_ERROR "tests that reach above their layer:\n${report}")
endif()
