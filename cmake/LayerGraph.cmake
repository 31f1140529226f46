# SPDX-License-Identifier: MIT
# The layers as the build declares them, read off its own targets once
# every target exists (from the end of tests/CMakeLists.txt):
#   - the drawing of the layers in docs/architecture.md, written anew into
#     the build tree and compared with the document by a test;
#   - the tests that follow the layers: the targets in tests/<layer> reach,
#     through everything they link, no library of a layer that <layer> does
#     not itself link;
#   - a probe for each layer's tests: a test program of that layer that
#     includes a header of the nearest layer above does not compile.
#
# A library belongs to the layer whose folder under src/ defines it.

# The targets a folder under src/ defines, each target's layer in
# layer_of_<target>.
macro(rurudez_read_layers layers)
  set(layer_targets "")
  foreach(layer ${layers})
    get_property(defined DIRECTORY ${PROJECT_SOURCE_DIR}/src/${layer} PROPERTY BUILDSYSTEM_TARGETS)
    set(targets_of_${layer} "")
    foreach(target ${defined})
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|MODULE_LIBRARY|SHARED_LIBRARY|EXECUTABLE)$")
        list(APPEND targets_of_${layer} ${target})
        list(APPEND layer_targets ${target})
        set(layer_of_${target} ${layer})
      endif()
    endforeach()
  endforeach()
endmacro()

# The targets of this project that <target> links directly.
function(rurudez_direct_links target out)
  get_target_property(links ${target} LINK_LIBRARIES)
  set(found "")
  foreach(link ${links})
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(TARGET ${link})
      get_target_property(imported ${link} IMPORTED)
      if(NOT imported)
        list(APPEND found ${link})
      endif()
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Every target of this project that <targets> reach through what they link.
function(rurudez_reached targets out)
  set(reached "")
  set(queue ${targets})
  while(queue)
    list(POP_FRONT queue target)
    rurudez_direct_links(${target} links)
    foreach(link ${links})
      if(NOT link IN_LIST reached)
        list(APPEND reached ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${reached} PARENT_SCOPE)
endfunction()

# The layers that the targets <targets> reach, their own excepted.
function(rurudez_layers_reached targets own out)
  rurudez_reached("${targets}" reached)
  set(layers "")
  foreach(target ${reached})
    if(DEFINED layer_of_${target} AND NOT layer_of_${target} STREQUAL own)
      list(APPEND layers ${layer_of_${target}})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES layers)
  set(${out} ${layers} PARENT_SCOPE)
endfunction()

# The drawing: one box per layer with its libraries, an arrow for each
# layer that one of its targets links directly; highest layer on top.
function(rurudez_write_layer_drawing layers file)
  set(lines "```mermaid\nflowchart TD\n")
  set(reversed ${layers})
  list(REVERSE reversed)
  foreach(layer ${reversed})
    set(libraries "")
    foreach(target ${targets_of_${layer}})
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "STATIC_LIBRARY")
        list(APPEND libraries ${target})
      endif()
    endforeach()
    list(SORT libraries)
    list(JOIN libraries ", " libraries)
    string(APPEND lines "  ${layer}[\"src/${layer}<br/>${libraries}\"]\n")
  endforeach()
  foreach(layer ${reversed})
    set(below "")
    foreach(target ${targets_of_${layer}})
      rurudez_direct_links(${target} links)
      foreach(link ${links})
        if(DEFINED layer_of_${link} AND NOT layer_of_${link} STREQUAL layer)
          list(APPEND below ${layer_of_${link}})
        endif()
      endforeach()
    endforeach()
    list(REMOVE_DUPLICATES below)
    # Arrows in the order of the layers, highest first.
    foreach(other ${reversed})
      if(other IN_LIST below)
        string(APPEND lines "  ${layer} --> ${other}\n")
      endif()
    endforeach()
  endforeach()
  string(APPEND lines "```\n")
  file(WRITE ${file} "${lines}")
endfunction()

# rurudez_check_layers(LAYERS <layer>... LINK_FUNCTION <function>)
function(rurudez_check_layers)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "LAYERS")
  set(layers ${arg_LAYERS})
  rurudez_read_layers("${layers}")
  set(work ${PROJECT_BINARY_DIR}/layers-check)
  file(MAKE_DIRECTORY ${work})

  # The drawing, and the test that the document shows it.
  rurudez_write_layer_drawing("${layers}" ${work}/drawing.md)
  set(document ${PROJECT_SOURCE_DIR}/docs/architecture.md)
  add_test(NAME layers_drawing_current
    COMMAND ${CMAKE_COMMAND} -DDRAWING=${work}/drawing.md -DDOCUMENT=${document}
            -P ${PROJECT_SOURCE_DIR}/cmake/LayerDrawing.cmake)
  add_custom_target(architecture_drawing
    COMMAND ${CMAKE_COMMAND} -DDRAWING=${work}/drawing.md -DDOCUMENT=${document} -DUPDATE=ON
            -P ${PROJECT_SOURCE_DIR}/cmake/LayerDrawing.cmake
    COMMENT "Writing the drawing of the layers into docs/architecture.md")

  # What each layer's tests reach, against what the layer itself reaches.
  set(report "")
  foreach(layer ${layers})
    set(folder ${PROJECT_SOURCE_DIR}/tests/${layer})
    if(NOT IS_DIRECTORY ${folder})
      string(APPEND report "tests/${layer}: missing: every layer has a folder of tests\n")
      continue()
    endif()
    rurudez_layers_reached("${targets_of_${layer}}" ${layer} allowed)
    set(allowed_${layer} ${allowed})
    get_property(tests DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(test ${tests})
      rurudez_layers_reached(${test} ${layer} reached)
      foreach(other ${reached})
        if(NOT other IN_LIST allowed)
          string(APPEND report "tests/${layer}: ${test} links the ${other} layer, which ${layer} does not\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
  file(WRITE ${work}/tests-above-their-layer.txt "${report}")
  add_test(NAME layers_tests_follow_layers
    COMMAND ${CMAKE_COMMAND} -DREPORT=${work}/tests-above-their-layer.txt
            -P ${PROJECT_SOURCE_DIR}/cmake/LayerReport.cmake)

  # The probes: for each layer, the nearest layers above it (those it does
  # not link of which it links everything below).
  foreach(layer ${layers})
    set(above "")
    foreach(other ${layers})
      if(NOT other STREQUAL layer AND NOT other IN_LIST allowed_${layer})
        list(APPEND above ${other})
      endif()
    endforeach()
    foreach(other ${above})
      set(nearest TRUE)
      foreach(between ${above})
        if(NOT between STREQUAL other AND between IN_LIST allowed_${other})
          set(nearest FALSE)
        endif()
      endforeach()
      if(NOT nearest)
        continue()
      endif()
      file(GLOB headers RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/${other}/*.h)
      list(SORT headers)
      list(GET headers 0 header)
      set(probe layer_probe_${layer}_includes_${other})
      file(WRITE ${work}/${probe}.cpp "#include \"${header}\"\nint main() { return 0; }\n")
      add_executable(${probe} EXCLUDE_FROM_ALL ${work}/${probe}.cpp)
      set_target_properties(${probe} PROPERTIES AUTOMOC OFF)
      rurudez_link_layer(${probe} ${layer})
      add_test(NAME ${probe} COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --target ${probe})
      string(REPLACE "." "\\." pattern "${header}")
      set_tests_properties(${probe} PROPERTIES
        PASS_REGULAR_EXPRESSION "${pattern}.*(No such file or directory|file not found)"
        RESOURCE_LOCK build_tree LABELS layers)
    endforeach()
  endforeach()
endfunction()
