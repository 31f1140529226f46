# SPDX-License-Identifier: MIT
# The program is built in layers, lowest first: engine, reading, platform,
# web, controls, card, then print and windows side by side, app. Each layer
# is a library of its own that links only the layers below it, and code
# names a header by its folder ("platform/Platform.h").
#
# rurudez_expose_folder(<target>) makes the folder that holds the calling
# CMakeLists.txt visible to the target and to whatever links it, and nothing
# else: the include root is a directory of its own in the build tree that
# holds only a link to that folder. A layer therefore cannot include a
# header of a layer above it; such a back edge fails to compile.
function(rurudez_expose_folder target)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(root ${PROJECT_BINARY_DIR}/layers/${folder})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
endfunction()
