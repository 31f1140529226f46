# SPDX-License-Identifier: MIT
# The drawing of the layers in docs/architecture.md is the one the build
# makes of its own targets (LayerGraph.cmake): it stands between the
# layers:begin and layers:end marks. With -DUPDATE=ON the document is
# rewritten with it (`cmake --build build --target architecture_drawing`).
# Usage: cmake -DDRAWING=<file> -DDOCUMENT=<file> [-DUPDATE=ON] -P LayerDrawing.cmake
file(READ ${DRAWING} drawing)
file(READ ${DOCUMENT} document)
string(FIND "${document}" "<!-- layers:begin" begin)
string(FIND "${document}" "<!-- layers:end -->" end)
if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
  message(FATAL_ERROR "${DOCUMENT} has no <!-- layers:begin ... --> ... <!-- layers:end --> block")
endif()
# The drawing starts on the line after the begin mark.
string(SUBSTRING "${document}" ${begin} -1 rest)
string(FIND "${rest}" "\n" line_end)
math(EXPR start "${begin} + ${line_end} + 1")
math(EXPR length "${end} - ${start}")
string(SUBSTRING "${document}" ${start} ${length} shown)
if(shown STREQUAL drawing)
  return()
endif()
if(UPDATE)
  string(SUBSTRING "${document}" 0 ${start} head)
  string(SUBSTRING "${document}" ${end} -1 tail)
  file(WRITE ${DOCUMENT} "${head}${drawing}${tail}")
  message(STATUS "updated the drawing in ${DOCUMENT}")
  return()
endif()
message(FATAL_ERROR "The drawing of the layers in ${DOCUMENT} is not the build's. "
  "Run `cmake --build <build> --target architecture_drawing` to write it anew. The build's is:\n${drawing}")
