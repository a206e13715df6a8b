# SPDX-License-Identifier: GPL-3.0-or-later
# Release builds of the program carry what Debian's dpkg-buildflags gives for
# DEB_BUILD_MAINT_OPTIONS=hardening=+all: stack protector, fortified libc
# calls, stack-clash and control-flow protection, read-only relocations bound
# at start-up, and a position-independent executable. The sanitizer and fuzz
# builds bring their own instrumentation and leave it off.
# What ships is hardened (the program's code and its executable), the
# minimal window the start-up benchmark compares it with, and the tests and
# benchmarks, which share the program's precompiled header and so its flags.
set(harden_default OFF)
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT SONORIJN_SANITIZE)
  set(harden_default ON)
endif()
option(SONORIJN_HARDEN "Build the program with the hardening flags of a Debian package" ${harden_default})
if(SONORIJN_HARDEN AND SONORIJN_SANITIZE)
  message(FATAL_ERROR "SONORIJN_HARDEN and SONORIJN_SANITIZE do not go together: FORTIFY hides calls from AddressSanitizer")
endif()
if(SONORIJN_HARDEN)
  include(CheckPIESupported)
  check_pie_supported()
  message(STATUS "Hardened build (SONORIJN_HARDEN=ON)")
endif()

function(sonorijn_harden)
  if(NOT SONORIJN_HARDEN)
    return()
  endif()
  foreach(target ${ARGN})
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    # FORTIFY needs optimisation, which every build type but Debug has.
    target_compile_options(${target} PRIVATE -U_FORTIFY_SOURCE $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>
      -fstack-protector-strong -fstack-clash-protection -fcf-protection
      -Wformat -Werror=format-security -Wdate-time)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "EXECUTABLE|MODULE_LIBRARY|SHARED_LIBRARY")
      target_link_options(${target} PRIVATE -Wl,-z,relro -Wl,-z,now)
    endif()
  endforeach()
endfunction()
