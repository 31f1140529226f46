# SPDX-License-Identifier: MIT
# The upstream tarball builds on its own. What `git archive` puts in it
# (what git tracks, less what .gitattributes marks export-ignore), taken
# from the working tree as it is now, is unpacked into WORK/source, which
# must hold no debian/. That tree is configured; the build system it makes
# must name no file of a debian/ folder in it (a rule that reads
# debian/changelog, an install of debian/copyright), and the targets that
# make the installed documents and metadata must build.
# SOURCE is the project's tree, GIT the git program, GENERATOR the build's.
cmake_minimum_required(VERSION 3.22)
set(tree ${WORK}/source)
set(build ${WORK}/build)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${tree})

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed:\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

# What the working tree holds now, as a commit that no branch names
# (`git stash create` gives none when nothing has changed), archived as
# scripts/release-tarball.sh archives a commit.
run(${GIT} stash create)
string(STRIP "${output}" commit)
if(commit STREQUAL "")
  set(commit HEAD)
endif()
run(${GIT} archive --format=tar -o ${WORK}/upstream.tar ${commit})
file(ARCHIVE_EXTRACT INPUT ${WORK}/upstream.tar DESTINATION ${tree})
if(EXISTS ${tree}/debian)
  message(FATAL_ERROR "the upstream tarball carries debian/: mark it export-ignore in .gitattributes")
endif()

run(${CMAKE_COMMAND} -S ${tree} -B ${build} -G ${GENERATOR} -DRURUDEZ_BUILD_TESTS=ON)
file(GLOB_RECURSE generated ${build}/*.cmake ${build}/*.make ${build}/Makefile ${build}/build.ninja)
foreach(file ${generated})
  file(READ ${file} text)
  string(FIND "${text}" "${tree}/debian/" at)
  if(NOT at EQUAL -1)
    string(SUBSTRING "${text}" ${at} 120 where)
    message(FATAL_ERROR "${file} reads the source's debian/ folder: ${where}")
  endif()
endforeach()
run(${CMAKE_COMMAND} --build ${build} --target rurudez_compressed_docs rurudez_translated_metadata)
message(STATUS "${tree} configured and its documents built without debian/")
