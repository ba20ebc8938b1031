# Shared build settings for Palvaro's libraries, the application and the tests.

add_library(palvaro_opties INTERFACE)
target_compile_options(palvaro_opties INTERFACE -Wall -Wextra -Wpedantic)
# GCC sweeps its own memory many times while compiling a file of ours; held off until a file takes
# 1 GB (ours take under one), each file compiles about a tenth faster.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(palvaro_opties INTERFACE --param=ggc-min-expand=100 --param=ggc-min-heapsize=1048576)
endif()
if(PALVARO_WERROR)
  target_compile_options(palvaro_opties INTERFACE -Werror)
endif()
target_compile_definitions(palvaro_opties INTERFACE
  QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_STRICT_ITERATORS)

# Precompiled headers named by a path relative to an include folder, so that the generated header
# and the header precompiled from it read the same in every clone: the compiler cache then serves a
# fresh clone what another one compiled, instead of nothing (CCACHE_BASEDIR rewrites paths in
# arguments, not in files).
function(palvaro_pch doel)
  target_include_directories(${doel} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
  set(koppen "")
  foreach(kop ${ARGN})
    list(APPEND koppen "<pch/${kop}>")
  endforeach()
  target_precompile_headers(${doel} PRIVATE ${koppen})
endfunction()

# Qt Test without the absolute source and build folders that Qt6::Test defines in every test for
# QFINDTESTDATA, which no test uses: with them on its command line, no test compiled in one clone
# could be served from the compiler cache to another.
add_library(palvaro_qttest INTERFACE)
target_link_libraries(palvaro_qttest INTERFACE $<TARGET_FILE:Qt6::Test> Qt6::Core Qt6::Gui Qt6::Widgets)
target_include_directories(palvaro_qttest SYSTEM INTERFACE
  $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(palvaro_qttest INTERFACE QT_TESTLIB_LIB)

# A module library: every source file of its folder (subfolders included, except the one named by
# APART, which the module's CMakeLists builds on its own), shared or static as PALVARO_GEDEELD says
# (shared always with GEDEELD), with the project root on its include path so that every include names
# its module ("Kern/Basis/Kalender.h").
function(palvaro_module naam)
  cmake_parse_arguments(M "GEDEELD" "PCH;APART" "LINKS" ${ARGN})
  file(GLOB_RECURSE bronnen CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER bronnen EXCLUDE REGEX "/main\\.cpp$")
  if(M_APART)
    list(FILTER bronnen EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${M_APART}/")
  endif()
  if(PALVARO_GEDEELD OR M_GEDEELD)
    add_library(${naam} SHARED ${bronnen})
  else()
    add_library(${naam} STATIC ${bronnen})
  endif()
  # Moc must run again when the file list changes: in an existing build, automoc's step depends only
  # on the headers it saw before, so a new QObject header would go without its moc code.
  set(lijstbestand ${CMAKE_CURRENT_BINARY_DIR}/${naam}_bronnen.txt)
  set(vorige "")
  if(EXISTS ${lijstbestand})
    file(READ ${lijstbestand} vorige)
  endif()
  if(NOT vorige STREQUAL "${bronnen}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${naam}_autogen/timestamp)
    file(WRITE ${lijstbestand} "${bronnen}")
  endif()
  target_include_directories(${naam} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${naam} PUBLIC ${M_LINKS} PRIVATE palvaro_opties)
  # The installation takes the modules along when they are shared libraries (pakket/Pakket.cmake).
  set_property(GLOBAL APPEND PROPERTY PALVARO_MODULES ${naam})
  if(M_PCH AND PALVARO_PCH)
    palvaro_pch(${naam} ${M_PCH})
  endif()
endfunction()

# The tests of the calling folder and its subfolders, each `<Name>Test.cpp` one test `<module>.<Name>`.
# Two files of one module may not share a name. With PALVARO_TESTBUNDELS (the default) the tests of one
# folder are one program, `test_<module>_<folder>` (`test_<module>` for the module's own folder), that
# runs the test its first argument names; it compiles them a few at a time as one file, each in a
# namespace of its own, so what they share (the module's headers, the Qt templates their records
# instantiate) is compiled once for several instead of once for each: the build takes a fraction of
# the time. Without it, and for the tests named by APART (whose program the module's CMakeLists changes
# by name) or with a main of their own, each test is a program `test_<module>_<Name>`.
function(palvaro_tests module)
  cmake_parse_arguments(A "" "PCH" "LINKS;APART" ${ARGN})
  file(GLOB_RECURSE bestanden CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  list(SORT bestanden)
  set(namen "")
  set(mappen "")
  foreach(bestand ${bestanden})
    get_filename_component(naam ${bestand} NAME_WE)
    if(naam IN_LIST namen)
      message(FATAL_ERROR "Two tests of ${module} are named ${naam}")
    endif()
    list(APPEND namen ${naam})
    set(apart ON)
    if(PALVARO_TESTBUNDELS AND NOT naam IN_LIST A_APART)
      file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${bestand} hoofd REGEX "^QTEST_(GUILESS_|APPLESS_)?MAIN\\(")
      if(hoofd)
        set(apart OFF)
      endif()
    endif()
    if(apart)
      palvaro_test(${module} ${bestand} PCH ${A_PCH} LINKS ${A_LINKS})
    else()
      get_filename_component(map ${bestand} DIRECTORY)
      if(map STREQUAL "")
        set(map ".")
      endif()
      if(NOT map IN_LIST mappen)
        list(APPEND mappen ${map})
        set(inmap_${map} "")
      endif()
      list(APPEND inmap_${map} ${bestand})
    endif()
  endforeach()
  foreach(map ${mappen})
    palvaro_testbundel(${module} ${map} "${inmap_${map}}" PCH ${A_PCH} LINKS ${A_LINKS})
  endforeach()
endfunction()

# What a test program needs, whether it holds one test or several.
function(palvaro_testdoel doel module)
  cmake_parse_arguments(T "" "PCH" "LINKS" ${ARGN})
  target_link_libraries(${doel} PRIVATE ${module} ${T_LINKS} palvaro_qttest palvaro_opties)
  # Helpers shared by the tests of several modules live in tests/ itself, those of one module's
  # tests in tests/<module>.
  target_include_directories(${doel} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/tests/${module})
  set(pch pch_test_${module})
  if(NOT PALVARO_PCH)
  elseif(NOT TARGET ${pch})
    add_library(${pch} OBJECT ${PROJECT_SOURCE_DIR}/cmake/leeg.cpp)
    target_link_libraries(${pch} PRIVATE ${module} ${T_LINKS} palvaro_qttest palvaro_opties)
    palvaro_pch(${pch} ${T_PCH} Test.h)
  endif()
  if(PALVARO_PCH)
    target_precompile_headers(${doel} REUSE_FROM ${pch})
    target_include_directories(${doel} PRIVATE ${PROJECT_SOURCE_DIR}/cmake)
    # A test includes its own moc code, so its moc file is all but empty: loading the precompiled
    # headers for it would cost a second, compiling it alone costs nothing.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${doel}_autogen/mocs_compilation.cpp
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

function(palvaro_testeigenschappen test)
  set_tests_properties(${test} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    TIMEOUT 120)
endfunction()

# The tests of one folder as one program. Every header one of them includes is included once before the
# first of them, at global scope (a header first met inside a test's namespace would land in it); a
# quoted include is taken from the test's own folder where it is there, as the compiler would.
function(palvaro_testbundel module map bestanden)
  cmake_parse_arguments(B "" "PCH" "LINKS" ${ARGN})
  if(map STREQUAL ".")
    set(doel test_${module})
  else()
    string(REPLACE "/" "_" deel ${map})
    set(doel test_${module}_${deel})
  endif()
  set(koppen "")
  foreach(bestand ${bestanden})
    get_filename_component(eigenmap ${CMAKE_CURRENT_SOURCE_DIR}/${bestand} DIRECTORY)
    file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/${bestand} regels REGEX "^#include ")
    foreach(regel ${regels})
      if(regel MATCHES "^#include \"([^\"]+)\"")
        set(kop ${CMAKE_MATCH_1})
        if(kop MATCHES "\\.moc$")
          continue()
        endif()
        if(EXISTS ${eigenmap}/${kop})
          get_filename_component(kop ${eigenmap}/${kop} ABSOLUTE)
        endif()
        set(regel "#include \"${kop}\"")
      endif()
      list(APPEND koppen "${regel}")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES koppen)
  list(JOIN koppen "\n" koppentekst)
  set(kopbestand ${CMAKE_CURRENT_BINARY_DIR}/${doel}_koppen.h)
  # Written only when it changes, so configuring again rebuilds nothing.
  file(CONFIGURE OUTPUT ${kopbestand} CONTENT "#pragma once\n${koppentekst}\n#include \"Testbundel.h\"\n" @ONLY)

  add_executable(${doel} ${bestanden})
  palvaro_testdoel(${doel} ${module} PCH ${B_PCH} LINKS ${B_LINKS})
  target_link_libraries(${doel} PRIVATE palvaro_testbundel)
  # A test's class may hold a helper of the test's own unnamed namespace: GCC warns of that in an
  # included file, as it would be in a header, though no other file sees it.
  target_compile_options(${doel} PRIVATE -Wno-subobject-linkage)
  set_target_properties(${doel} PROPERTIES
    UNITY_BUILD ON UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE ${PALVARO_TESTBUNDELGROOTTE}
    UNITY_BUILD_UNIQUE_ID PALVARO_BUNDELDEEL
    UNITY_BUILD_CODE_BEFORE_INCLUDE "#include \"${kopbestand}\"\nnamespace PALVARO_BUNDELDEEL {"
    UNITY_BUILD_CODE_AFTER_INCLUDE "}")
  foreach(bestand ${bestanden})
    get_filename_component(naam ${bestand} NAME_WE)
    add_test(NAME ${module}.${naam} COMMAND ${doel} ${naam})
    palvaro_testeigenschappen(${module}.${naam})
  endforeach()
endfunction()

# One Qt Test executable for one test file; tests of one module share one precompiled header (the
# module's set plus Qt Test) so the Qt headers are parsed once per module.
function(palvaro_test module bestand)
  cmake_parse_arguments(T "" "PCH" "LINKS" ${ARGN})
  get_filename_component(naam ${bestand} NAME_WE)
  set(doel test_${module}_${naam})
  add_executable(${doel} ${bestand})
  palvaro_testdoel(${doel} ${module} PCH ${T_PCH} LINKS ${T_LINKS})
  add_test(NAME ${module}.${naam} COMMAND ${doel})
  palvaro_testeigenschappen(${module}.${naam})
endfunction()
