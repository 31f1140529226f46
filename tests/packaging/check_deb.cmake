# SPDX-License-Identifier: MIT
# Builds the .deb with cpack, reads its control fields back and has lintian
# check it: any error or warning fails, and so do the informational tags about
# hardening and unneeded sections, which the build takes care of. MODULE is
# the window's library below the prefix, PRINT_MODULE the printing library.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND cpack -G DEB -B ${WORK} --config ${BUILD_DIR}/CPackConfig.cmake
  WORKING_DIRECTORY ${BUILD_DIR}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages ${WORK}/rurudez_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${WORK}, found: ${packages}")
endif()

function(control_field field out)
  execute_process(COMMAND dpkg-deb -f ${packages} ${field}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb could not read ${field}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

control_field(Depends depends)
control_field(Recommends recommends)
control_field(Package name)
foreach(library libqt6widgets6 libqt6printsupport6 libqt6core6 libc6 libstdc++6)
  string(FIND "${depends}" "${library}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "Depends lacks ${library}: ${depends}")
  endif()
endforeach()
if(NOT recommends STREQUAL "xdg-utils, qt6-wayland, qt6-translations-l10n")
  message(FATAL_ERROR "Recommends should be xdg-utils, qt6-wayland and qt6-translations-l10n: ${recommends}")
endif()
if(NOT name STREQUAL "rurudez")
  message(FATAL_ERROR "unexpected package name ${name}")
endif()

execute_process(COMMAND dpkg-deb -c ${packages} OUTPUT_VARIABLE contents)
foreach(path ./usr/bin/rurudez ./usr/${MODULE} ./usr/${PRINT_MODULE} ./usr/share/applications/com.rurudez.Rurudez.desktop
             ./usr/share/metainfo/com.rurudez.Rurudez.metainfo.xml
             ./usr/share/bash-completion/completions/rurudez)
  string(FIND "${contents}" "${path}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "package lacks ${path}:\n${contents}")
  endif()
endforeach()
message(STATUS "Depends: ${depends}")

execute_process(
  COMMAND ${LINTIAN} --fail-on error,warning --display-info --tag-display-limit 0 ${packages}
  RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
# A hardened build must also pass lintian's hardening checks; a sanitizer or
# debug build cannot, and is no package to ship anyway.
set(info_tags "binary-has-unneeded-section")
if(HARDENED)
  set(info_tags "hardening-|${info_tags}")
endif()
string(REGEX MATCHALL "(^|\n)([EW]: |I: [^ ]+: (${info_tags}))[^\n]*" objections "${report}")
if(NOT result EQUAL 0 OR objections)
  message(FATAL_ERROR "lintian objects to the package (exit status ${result}):\n${report}")
endif()
message(STATUS "lintian:\n${report}")
