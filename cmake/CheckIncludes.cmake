# SPDX-License-Identifier: MIT
# Every include names its folder from the top of a layer
# (#include "platform/Platform.h"). One that climbs out of its folder with
# "../" would reach a layer that the build does not link, past the include
# roots that keep each layer to the ones below it.
# Usage: cmake -DROOT=<source tree> -P CheckIncludes.cmake
set(offenders "")
foreach(folder src tests bench fuzz)
  file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH name ${ROOT} ${source})
      string(STRIP "${line}" line)
      string(APPEND offenders "\n  ${name}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(offenders)
  message(FATAL_ERROR "includes that climb out of their folder:${offenders}")
endif()
