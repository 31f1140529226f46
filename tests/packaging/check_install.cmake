# SPDX-License-Identifier: MIT
# Installs the build into a temporary DESTDIR and compares the file list with
# what a desktop expects to find. MODULE is the window's library below the
# prefix (lib/<multiarch>/rurudez/rurudez-desktop.so), PRINT_MODULE the
# printing library beside it.
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${STAGE})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "install failed: ${errors}")
endif()

set(expected
  usr/bin/rurudez
  usr/${MODULE}
  usr/${PRINT_MODULE}
  usr/share/applications/com.rurudez.Rurudez.desktop
  usr/share/metainfo/com.rurudez.Rurudez.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/com.rurudez.Rurudez.svg
  usr/share/man/man1/rurudez.1.gz
  usr/share/bash-completion/completions/rurudez
  usr/share/doc/rurudez/copyright)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected usr/share/icons/hicolor/${size}x${size}/apps/com.rurudez.Rurudez.png)
endforeach()
list(SORT expected)

file(GLOB_RECURSE installed RELATIVE ${STAGE} ${STAGE}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " got "${installed}")
  string(REPLACE ";" "\n  " want "${expected}")
  message(FATAL_ERROR "installed files differ.\nInstalled:\n  ${got}\nExpected:\n  ${want}")
endif()

# Each PNG is as large as the folder it lies in says.
foreach(size 16 22 24 32 48 64 128 256)
  file(READ ${STAGE}/usr/share/icons/hicolor/${size}x${size}/apps/com.rurudez.Rurudez.png header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 32 8 width_hex)
  string(SUBSTRING "${header}" 40 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "icon ${size}x${size} is ${width}x${height}")
  endif()
endforeach()

# The program really is executable.
if(NOT IS_DIRECTORY ${STAGE}/usr/bin OR NOT EXISTS ${STAGE}/usr/bin/rurudez)
  message(FATAL_ERROR "no executable installed")
endif()
message(STATUS "installed ${STAGE}: ${installed}")

# The installed executable finds the installed window library: started
# without a display, it gets as far as the library's own display check.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
          HOME=${STAGE}/home XDG_RUNTIME_DIR=${STAGE}/home ${STAGE}/usr/bin/rurudez
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT errors MATCHES "^rurudez: there is no display to open the window on")
  message(FATAL_ERROR "the installed program did not reach its window library (status ${result}): ${errors}")
endif()

# The installed program's and library's search paths hold no empty or
# relative folder either.
find_program(READELF readelf REQUIRED)
foreach(PROGRAM ${STAGE}/usr/bin/rurudez ${STAGE}/usr/${MODULE} ${STAGE}/usr/${PRINT_MODULE})
  include(${CMAKE_CURRENT_LIST_DIR}/check_runpath.cmake)
endforeach()
