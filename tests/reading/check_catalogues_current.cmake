# SPDX-License-Identifier: MIT
# Every text the code marks for translation is in the catalogues: lupdate,
# run over the sources into a copy of each catalogue, finds nothing new.
# Usage: cmake -DLUPDATE=... -DSOURCES=<src> -DCATALOGUES=<translations> -DWORK=<dir> -P check_catalogues_current.cmake
file(MAKE_DIRECTORY ${WORK})
foreach(language de fr)
  file(COPY ${CATALOGUES}/rurudez_${language}.ts DESTINATION ${WORK})
  execute_process(COMMAND ${LUPDATE} -no-obsolete -locations none -I ${SOURCES} ${SOURCES}
                          -ts ${WORK}/rurudez_${language}.ts
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${out}${err}")
  endif()
  if(NOT out MATCHES "\\(0 new and [0-9]+ already existing\\)")
    message(FATAL_ERROR "rurudez_${language}.ts lacks texts of the code; build the target "
                        "rurudez_reading_lupdate and translate them:\n${out}")
  endif()
  message(STATUS "rurudez_${language}.ts: ${out}")
endforeach()
