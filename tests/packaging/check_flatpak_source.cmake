# SPDX-License-Identifier: MIT
# The Flatpak manifest's source is the release tarball, and its checksum is
# the one of the tarball scripts/release-tarball.sh makes of the release
# commit the manifest names (x-release-commit): the tarball is made again
# here, from the project's git history, and must have the manifest's sha256
# and the file name of its URL.
# MANIFEST, FLATPAK_BUILDER, SOURCE (the project's tree), GIT, WORK.
cmake_minimum_required(VERSION 3.22)
execute_process(
  COMMAND ${FLATPAK_BUILDER} --show-manifest ${MANIFEST}
  RESULT_VARIABLE result OUTPUT_VARIABLE manifest ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "flatpak-builder --show-manifest (exit status ${result}) said:\n${errors}")
endif()

# The source of the module named rurudez.
string(JSON modules LENGTH "${manifest}" modules)
math(EXPR last "${modules} - 1")
set(source "")
foreach(i RANGE ${last})
  string(JSON name GET "${manifest}" modules ${i} name)
  if(name STREQUAL "rurudez")
    string(JSON source GET "${manifest}" modules ${i} sources 0)
  endif()
endforeach()
if(source STREQUAL "")
  message(FATAL_ERROR "no module rurudez with a source in ${MANIFEST}")
endif()
string(JSON type GET "${source}" type)
if(NOT type STREQUAL "archive")
  message(FATAL_ERROR "the source of rurudez is a ${type}, not the release tarball (an archive)")
endif()
foreach(key url sha256 x-release-commit)
  string(JSON value ERROR_VARIABLE missing GET "${source}" ${key})
  if(missing)
    message(FATAL_ERROR "the source of rurudez has no ${key}: ${source}")
  endif()
  set(${key} "${value}")
endforeach()

execute_process(COMMAND ${GIT} cat-file -e ${x-release-commit}^{commit}
  WORKING_DIRECTORY ${SOURCE} RESULT_VARIABLE result ERROR_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the release commit ${x-release-commit} is not in this clone's history")
endif()
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${SOURCE}/scripts/release-tarball.sh ${x-release-commit} ${WORK}
  RESULT_VARIABLE result OUTPUT_VARIABLE made ERROR_VARIABLE made)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scripts/release-tarball.sh ${x-release-commit} failed:\n${made}")
endif()
string(REGEX MATCH "^([0-9a-f]+)\n([^\n]+)" lines "${made}")
set(made_sha "${CMAKE_MATCH_1}")
get_filename_component(made_name "${CMAKE_MATCH_2}" NAME)
get_filename_component(url_name "${url}" NAME)
if(NOT made_sha STREQUAL sha256 OR NOT made_name STREQUAL url_name)
  message(FATAL_ERROR "the manifest names ${url_name} with sha256 ${sha256}; "
                      "scripts/release-tarball.sh ${x-release-commit} makes ${made_name} with sha256 ${made_sha}")
endif()
message(STATUS "${url_name} of ${x-release-commit}: sha256 ${sha256}")
