# SPDX-License-Identifier: MIT
# The hardening Debian builds its packages with (dpkg-buildflags with
# hardening=+all): position-independent executables, a read-only GOT bound at
# start-up, the strong stack protector and the fortified C library calls.
# Only optimised builds get them: _FORTIFY_SOURCE does nothing without
# optimisation, and Debug builds stay as plain as possible for the debugger.
# Sanitizer and fuzzing builds (-fsanitize in CMAKE_CXX_FLAGS) keep without
# them, since the fortified wrappers hide memory accesses from AddressSanitizer.
option(RURUDEZ_HARDENING "Build optimised configurations with Debian's hardening flags" ON)

# Whether this build tree's program is hardened: the packaging test holds
# only such a build to lintian's hardening tags.
set(RURUDEZ_HARDENED OFF)

if(RURUDEZ_HARDENING AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  include(CheckPIESupported)
  check_pie_supported(LANGUAGES CXX)

  set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
  add_compile_options(
    "$<${optimised}:-fstack-protector-strong>"
    "$<${optimised}:-U_FORTIFY_SOURCE>"
    "$<${optimised}:-D_FORTIFY_SOURCE=2>")
  add_link_options(
    "$<${optimised}:LINKER:-z,relro>"
    "$<${optimised}:LINKER:-z,now>")
  unset(optimised)
  if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
    set(RURUDEZ_HARDENED ON)
  endif()
endif()
