# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz build (-DLUMORA_FUZZ=ON, scripts/fuzz.sh): only the parsers of
# outside input and what they call, instrumented for libFuzzer with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the targets over them.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "LUMORA_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
set(lumora_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
add_compile_options(-fsanitize=fuzzer-no-link ${lumora_sanitizers})
add_link_options(${lumora_sanitizers})
add_subdirectory(src/base)
add_subdirectory(src/model)
add_subdirectory(src/calendar)
add_subdirectory(src/casting)
add_subdirectory(src/chart)
add_subdirectory(src/database)
add_subdirectory(src/journal)
add_subdirectory(src/updater/core)
add_subdirectory(src/updater/install)
add_subdirectory(tests/fuzz)
