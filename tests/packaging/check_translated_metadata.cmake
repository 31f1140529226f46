# SPDX-License-Identifier: MIT
# The built desktop entry and metainfo carry German and French: each
# translatable key of the entry and each translatable element of the
# metainfo has its [de] and [fr] (xml:lang) form, and no .po file has an
# untranslated or fuzzy message.
# Usage: cmake -DENTRY=... -DMETAINFO=... -DPO_DIR=... -DMSGFMT=... -P check_translated_metadata.cmake
file(READ ${ENTRY} entry)
file(READ ${METAINFO} metainfo)
foreach(language de fr)
  foreach(key Name GenericName Comment Keywords)
    if(NOT entry MATCHES "\n${key}\\[${language}\\]=[^\n]+")
      message(FATAL_ERROR "${ENTRY} has no ${key}[${language}]")
    endif()
  endforeach()
  foreach(element summary p caption)
    string(REGEX MATCHALL "<${element}>" english "${metainfo}")
    string(REGEX MATCHALL "<${element} xml:lang=\"${language}\">" translated "${metainfo}")
    list(LENGTH english english_count)
    list(LENGTH translated translated_count)
    if(english_count EQUAL 0 OR NOT translated_count EQUAL english_count)
      message(FATAL_ERROR "${METAINFO}: ${translated_count} <${element}> in ${language} "
                          "for ${english_count} in English")
    endif()
  endforeach()
  execute_process(COMMAND ${MSGFMT} --check --statistics -o /dev/null ${PO_DIR}/${language}.po
                  ERROR_VARIABLE statistics RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR statistics MATCHES "untranslated|fuzzy")
    message(FATAL_ERROR "${language}.po: ${statistics}")
  endif()
endforeach()
