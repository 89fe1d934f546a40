# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's build flags for every target: what dpkg-buildflags gives with all
# its hardening features (stack protector, _FORTIFY_SOURCE, full RELRO with
# BIND_NOW), and the control-flow protection (CET) and stack clash protection
# where the compiler has them and dpkg's version does not add them yet. The
# optimisation and debug flags stay the build type's (RelWithDebInfo is
# Debian's -g -O2), so a Debug build stays debuggable. Off for the fuzz build,
# whose sanitizers bring their own checks and do not mix with _FORTIFY_SOURCE.
include(CheckCXXCompilerFlag)

option(LUMORA_DEBIAN_BUILD_FLAGS
    "Build with Debian's hardening flags from dpkg-buildflags (not with LUMORA_FUZZ)" ON)
if(NOT LUMORA_DEBIAN_BUILD_FLAGS OR LUMORA_FUZZ)
    return()
endif()

find_program(LUMORA_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT LUMORA_DPKG_BUILDFLAGS)
    message(FATAL_ERROR
        "dpkg-buildflags is missing: install dpkg-dev, or configure with -DLUMORA_DEBIAN_BUILD_FLAGS=OFF")
endif()

# lumora_debian_flags(NAME OUT): dpkg-buildflags --get NAME as a list, run in
# the source tree so that its -ffile-prefix-map makes the paths in the binaries
# relative to it.
function(lumora_debian_flags name out)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all"
            "${LUMORA_DPKG_BUILDFLAGS}" --get ${name}
        WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "dpkg-buildflags --get ${name} failed")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O.*)$")
    set(${out} "${flags}" PARENT_SCOPE)
endfunction()

lumora_debian_flags(CPPFLAGS lumora_cppflags)
lumora_debian_flags(CFLAGS lumora_cflags)
lumora_debian_flags(CXXFLAGS lumora_cxxflags)
lumora_debian_flags(LDFLAGS lumora_ldflags)

foreach(flag IN ITEMS -fcf-protection -fstack-clash-protection)
    if(NOT flag IN_LIST lumora_cxxflags)
        string(MAKE_C_IDENTIFIER "LUMORA_HAS${flag}" has_flag)
        check_cxx_compiler_flag(${flag} ${has_flag})
        if(${has_flag})
            list(APPEND lumora_cflags ${flag})
            list(APPEND lumora_cxxflags ${flag})
        endif()
    endif()
endforeach()

# _FORTIFY_SOURCE needs the optimiser: a Debug build goes without it.
list(TRANSFORM lumora_cppflags REPLACE "^(-D_FORTIFY_SOURCE.*)$" "$<$<NOT:$<CONFIG:Debug>>:\\1>")
add_compile_options(${lumora_cppflags}
    "$<$<COMPILE_LANGUAGE:C>:${lumora_cflags}>"
    "$<$<COMPILE_LANGUAGE:CXX>:${lumora_cxxflags}>")
add_link_options(${lumora_ldflags})
list(JOIN lumora_cxxflags " " shown_compile)
list(JOIN lumora_ldflags " " shown_link)
message(STATUS "Debian's build flags: ${shown_compile} (and CPPFLAGS); linking: ${shown_link}")
