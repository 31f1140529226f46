# SPDX-License-Identifier: MIT
# Compiler warnings for the program's own code.
#
# rurudez_warnings(<target>...) turns on -Wall -Wextra -Wpedantic for the
# targets' own sources. With RURUDEZ_STRICT_WARNINGS (the "strict" preset,
# which CI builds) a stricter set is added and every warning is an error;
# the ordinary build never uses -Werror, so a newer compiler on a user's
# machine cannot break it. Qt's generated moc and rcc sources keep the
# compiler's defaults: they are Qt's code, not ours.
option(RURUDEZ_STRICT_WARNINGS "Build with the strict set of warnings, as errors" OFF)

set(RURUDEZ_WARNINGS -Wall -Wextra -Wpedantic)
set(RURUDEZ_STRICT_WARNING_SET
  -Wshadow
  -Wconversion
  -Wold-style-cast
  -Woverloaded-virtual
  -Wformat=2
  -Wnon-virtual-dtor
  -Wcast-qual
  -Wundef
  -Werror
)

function(rurudez_warnings)
  set(options ${RURUDEZ_WARNINGS})
  if(RURUDEZ_STRICT_WARNINGS)
    list(APPEND options ${RURUDEZ_STRICT_WARNING_SET})
  endif()
  foreach(target ${ARGN})
    get_target_property(sources ${target} SOURCES)
    get_target_property(folder ${target} SOURCE_DIR)
    foreach(source ${sources})
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${folder})
      if(path MATCHES "\\.(cpp|cc|cxx)$")
        set_property(SOURCE ${path} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS ${options})
      endif()
    endforeach()
  endforeach()
endfunction()
