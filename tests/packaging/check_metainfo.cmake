# SPDX-License-Identifier: MIT
# Validates the AppStream metainfo with every hint, the pedantic ones too, and
# fails on any finding but two:
# - the component id keeps its upper-case letters (com.rurudez.Rurudez),
#   which the pedantic check cid-contains-uppercase-letter reports and which
#   renaming would take from every installed desktop;
# - Debian 12's appstreamcli (0.16) predates the <developer> element that
#   took the place of <developer_name> in AppStream 1.0 and that Flathub
#   asks for, and reports it as an unknown tag (an informational line).
# appstreamcli fails on errors and warnings itself; every line of its report
# is read as well, since --strict would fail on the one informational line.
#
# Then what Flathub's quality rules ask beyond the validator: a developer with
# an id and a name, a summary of at most 35 characters, a branding colour for
# the light and for the dark scheme, an OARS content rating, notes for every
# release, a caption on every screenshot whose picture is one in DOCS at the
# size given, and the desktop entry ENTRY as the launchable.
execute_process(
  COMMAND ${APPSTREAMCLI} validate --no-net --pedantic ${METAINFO}
  RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
string(REGEX MATCHALL "(^|\n)[EWIP]: [^\n]*" findings "${report}")
set(unexpected "")
foreach(finding IN LISTS findings)
  string(STRIP "${finding}" finding)
  if(NOT finding MATCHES "^P: [^ ]+: cid-contains-uppercase-letter "
     AND NOT finding MATCHES "^I: [^ ]+: unknown-tag developer$")
    string(APPEND unexpected "  ${finding}\n")
  endif()
endforeach()
if(NOT result EQUAL 0 OR NOT unexpected STREQUAL "")
  message(FATAL_ERROR "appstreamcli validate (exit status ${result}) found:\n${unexpected}\nFull report:\n${report}")
endif()
message(STATUS "${report}")

file(READ ${METAINFO} xml)
include(${CMAKE_CURRENT_LIST_DIR}/require.cmake)

string(REGEX MATCH "<developer id=\"[^\"]+\">[ \n]*<name>[^<]+</name>[ \n]*</developer>" developer "${xml}")
require("no <developer id=\"...\"> with a <name>" developer)

string(REGEX MATCH "<summary>([^<]*)</summary>" summary "${xml}")
string(LENGTH "${CMAKE_MATCH_1}" summary_length)
require("summary \"${CMAKE_MATCH_1}\" has ${summary_length} characters, not 1 to 35"
        summary_length GREATER 0 AND summary_length LESS_EQUAL 35)

foreach(scheme light dark)
  string(REGEX MATCH "<color type=\"primary\" scheme_preference=\"${scheme}\">#[0-9a-fA-F]+</color>" colour "${xml}")
  require("no primary branding colour for the ${scheme} scheme" colour)
endforeach()
string(REGEX MATCH "<branding>.*</branding>" branding "${xml}")
require("the colours are not inside <branding>" branding)

string(REGEX MATCH "<content_rating type=\"oars-1\\.1\">" rating "${xml}")
require("no OARS 1.1 content rating" rating)

string(REGEX MATCHALL "<release [^>]*>.*</release>|<release [^>]*/>" releases "${xml}")
require("no release" releases)
string(REGEX MATCHALL "<release [^>]*/>" bare_releases "${xml}")
require("a release without notes: ${bare_releases}" NOT bare_releases)
string(REGEX MATCHALL "<release [^>]*>" release_tags "${xml}")
string(REGEX MATCHALL "<release [^>]*>[ \n]*<description>[ \n]*<p>[^<]+</p>" noted "${xml}")
list(LENGTH release_tags release_count)
list(LENGTH noted noted_count)
require("${release_count} releases, ${noted_count} with notes" release_count EQUAL noted_count)

string(REGEX MATCHALL "<screenshot[ >]" screenshot_tags "${xml}")
# The English caption first, then any translations of it.
string(REGEX MATCHALL "<screenshot( [^>]*)?>[ \n]*<caption>[^<]+</caption>[ \n]*(<caption xml:lang=\"[^\"]+\">[^<]+</caption>[ \n]*)*<image type=\"source\" width=\"[0-9]+\" height=\"[0-9]+\">[^<]+</image>[ \n]*</screenshot>"
       screenshots "${xml}")
list(LENGTH screenshot_tags screenshot_count)
list(LENGTH screenshots complete_count)
require("${screenshot_count} screenshots, ${complete_count} with a caption and one source picture with its size"
        screenshot_count GREATER 0 AND screenshot_count EQUAL complete_count)
foreach(screenshot IN LISTS screenshots)
  string(REGEX MATCH "width=\"([0-9]+)\" height=\"([0-9]+)\">[^<]*/([^/<]+)</image>" image "${screenshot}")
  set(width ${CMAKE_MATCH_1})
  set(height ${CMAKE_MATCH_2})
  set(picture ${DOCS}/${CMAKE_MATCH_3})
  if(NOT EXISTS ${picture})
    string(APPEND faults "  the screenshot ${CMAKE_MATCH_3} is not in ${DOCS}\n")
    continue()
  endif()
  # A PNG's width and height: two big-endian numbers at byte 16.
  file(READ ${picture} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 png_width)
  string(SUBSTRING "${header}" 8 8 png_height)
  math(EXPR png_width "0x${png_width}")
  math(EXPR png_height "0x${png_height}")
  require("${picture} is ${png_width}x${png_height}, the metainfo says ${width}x${height}"
          png_width EQUAL width AND png_height EQUAL height)
endforeach()

string(FIND "${xml}" "<launchable type=\"desktop-id\">${ENTRY}</launchable>" launchable)
require("the launchable is not the desktop entry ${ENTRY}" NOT launchable EQUAL -1)

if(NOT faults STREQUAL "")
  message(FATAL_ERROR "${METAINFO} falls short of Flathub's quality rules:\n${faults}")
endif()
