# SPDX-License-Identifier: MIT
# The Flatpak manifest, as flatpak-builder itself reads it (offline: nothing
# is built or downloaded). flatpak-builder must take it without a word on
# standard error, and what it reads must be:
# - the app id of the desktop entry (ENTRY, its file name) and of the
#   metainfo (METAINFO, its <id>);
# - KDE's runtime and SDK on a 6.x branch no older than OLDEST_RUNTIME, the
#   oldest one still maintained when this was written;
# - exactly the permissions the window needs (printing: CUPS), and no
#   network;
# - every module built without the update reminder.
execute_process(
  COMMAND ${FLATPAK_BUILDER} --show-manifest ${MANIFEST}
  RESULT_VARIABLE result OUTPUT_VARIABLE manifest ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
  message(FATAL_ERROR "flatpak-builder --show-manifest (exit status ${result}) said:\n${errors}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/require.cmake)
# json_or_empty(<out> <member>...): the member, or "" when it is missing.
function(json_or_empty out)
  string(JSON value ERROR_VARIABLE missing GET "${manifest}" ${ARGN})
  if(missing)
    set(value "")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

json_or_empty(id id)
if(id STREQUAL "")
  json_or_empty(id app-id)
endif()
get_filename_component(entry_id ${ENTRY} NAME_WLE)
file(READ ${METAINFO} metainfo)
string(REGEX MATCH "<id>([^<]*)</id>" metainfo_id "${metainfo}")
set(metainfo_id "${CMAKE_MATCH_1}")
require("app id \"${id}\", desktop entry \"${entry_id}\", metainfo \"${metainfo_id}\""
        id STREQUAL entry_id AND id STREQUAL metainfo_id)

json_or_empty(runtime runtime)
json_or_empty(sdk sdk)
json_or_empty(branch runtime-version)
require("runtime ${runtime}, not org.kde.Platform" runtime STREQUAL "org.kde.Platform")
require("SDK ${sdk}, not org.kde.Sdk" sdk STREQUAL "org.kde.Sdk")
require("runtime branch \"${branch}\", not 6.x from ${OLDEST_RUNTIME} on"
        branch MATCHES "^6\\.[0-9]+$" AND branch VERSION_GREATER_EQUAL OLDEST_RUNTIME)

set(expected --share=ipc --socket=wayland --socket=fallback-x11 --device=dri --socket=cups)
set(granted "")
json_or_empty(count_text finish-args)
if(NOT count_text STREQUAL "")
  string(JSON count LENGTH "${manifest}" finish-args)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON arg GET "${manifest}" finish-args ${i})
      list(APPEND granted ${arg})
    endforeach()
  endif()
endif()
require("finish-args ${granted}, not exactly ${expected}" granted STREQUAL expected)
string(FIND "${manifest}" "--share=network" network)
require("the network is shared somewhere" network EQUAL -1)

string(JSON modules ERROR_VARIABLE missing LENGTH "${manifest}" modules)
require("no modules" NOT missing AND modules GREATER 0)
if(NOT missing AND modules GREATER 0)
  math(EXPR last "${modules} - 1")
  foreach(i RANGE ${last})
    json_or_empty(name modules ${i} name)
    json_or_empty(options modules ${i} config-opts)
    string(FIND "${options}" "\"-DRURUDEZ_UPDATE_REMINDER=OFF\"" off)
    require("module ${name} is built with the update reminder" NOT off EQUAL -1)
  endforeach()
endif()

if(NOT faults STREQUAL "")
  message(FATAL_ERROR "${MANIFEST}:\n${faults}")
endif()
message(STATUS "${MANIFEST}: app ${id} on ${runtime}//${branch}, finish-args ${granted}")
