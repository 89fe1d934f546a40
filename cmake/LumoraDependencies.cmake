# SPDX-License-Identifier: GPL-3.0-or-later
# Every dependency is a Debian package (scripts/install-deps.sh installs them).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Widgets PrintSupport Test WebEngineWidgets)
# lupdate and lrelease: the interface's catalogues (i18n/).
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)
find_package(pugixml REQUIRED)
# Reads the texts of the shipped database at build time.
find_package(nlohmann_json 3 REQUIRED)

pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(SIMPLEINI REQUIRED IMPORTED_TARGET simpleini)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
# The traditional script's catalogue, converted at build time.
pkg_check_modules(OPENCC REQUIRED IMPORTED_TARGET opencc)
# The calendar: ERFA (the Sun, precession-nutation), libnova (the Moon), the
# zone database through the date library.
pkg_check_modules(ERFA REQUIRED IMPORTED_TARGET erfa)
find_path(NOVA_INCLUDE_DIR libnova/libnova.h REQUIRED)
find_library(NOVA_LIBRARY nova REQUIRED)
add_library(Lumora::Nova UNKNOWN IMPORTED)
set_target_properties(Lumora::Nova PROPERTIES IMPORTED_LOCATION "${NOVA_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${NOVA_INCLUDE_DIR}")
find_package(date 3 REQUIRED CONFIG)

if(LUMORA_BUILD_TESTS)
    find_package(GTest REQUIRED)
    pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(LUMORA_BUILD_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
