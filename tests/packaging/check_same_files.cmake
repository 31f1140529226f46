# SPDX-License-Identifier: MIT
# The package that cpack makes (FIRST) and the one that the Debian source
# package builds (SECOND) hold the same paths: every file, folder and link.
# Run once both exist:
#   cmake -DFIRST=<cpack .deb> -DSECOND=<dpkg-buildpackage .deb> -P check_same_files.cmake
cmake_minimum_required(VERSION 3.22)
function(package_paths deb out)
  execute_process(COMMAND dpkg-deb --fsys-tarfile ${deb}
                  COMMAND tar -t
                  OUTPUT_VARIABLE listing RESULTS_VARIABLE results)
  foreach(result IN LISTS results)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "cannot list ${deb}")
    endif()
  endforeach()
  string(REPLACE "\n" ";" paths "${listing}")
  list(FILTER paths EXCLUDE REGEX "^$")
  # Folders are listed with a trailing slash by one archiver and not by
  # another, and the root folder by one only; the names below it are what
  # counts.
  list(TRANSFORM paths REPLACE "/$" "")
  list(REMOVE_ITEM paths ".")
  list(SORT paths)
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

foreach(deb FIRST SECOND)
  if(NOT EXISTS "${${deb}}")
    message(FATAL_ERROR "${deb}: no package at '${${deb}}'")
  endif()
endforeach()
package_paths(${FIRST} first)
package_paths(${SECOND} second)
set(only_first ${first})
list(REMOVE_ITEM only_first ${second})
set(only_second ${second})
list(REMOVE_ITEM only_second ${first})
if(only_first OR only_second)
  list(JOIN only_first "\n  " only_first)
  list(JOIN only_second "\n  " only_second)
  message(FATAL_ERROR "The packages differ.\nOnly in ${FIRST}:\n  ${only_first}\n"
                      "Only in ${SECOND}:\n  ${only_second}")
endif()
list(LENGTH first count)
message(STATUS "Both packages hold the same ${count} paths.")
