# Shared compile settings for every target of the project.
# QML_MODULE: the target compiles Qt's generated QML cache code, which shadows
# names by design; -Wshadow stays on for our own sources everywhere else.
function(lumora_target_defaults target)
  cmake_parse_arguments(ARG "QML_MODULE" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor)
  if(NOT ARG_QML_MODULE)
    target_compile_options(${target} PRIVATE -Wshadow)
  endif()
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_FROM_ASCII
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER)
endfunction()

# lumora_add_library(name SOURCES ... [LIBS ...])
# A static library whose headers are found from src/ ("core/time/clock.h").
function(lumora_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  lumora_target_defaults(${name})
endfunction()

# lumora_add_test(name [GUI] [SERIAL] SOURCES ... [LIBS ...])
# A GoogleTest binary with the shared test main; every case becomes a CTest test.
# GUI: runs under a QGuiApplication (QML windows, offscreen).
# SERIAL: its cases run while no other test runs.
function(lumora_add_test name)
  cmake_parse_arguments(ARG "GUI;SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE lumora_test_support_gui ${ARG_LIBS} GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE lumora_test_support ${ARG_LIBS} GTest::gmock)
  endif()
  lumora_target_defaults(${name})
  set(serial)
  if(ARG_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    # Parameter values are printed as raw bytes where they have no printer;
    # the case index or its generated name keeps test names readable and stable.
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LUMORA_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${serial}
    DISCOVERY_TIMEOUT 60)
endfunction()

# lumora_add_benchmark(name SOURCES ... [LIBS ...])
function(lumora_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench)
  lumora_target_defaults(${name})
endfunction()

# Adds each listed subdirectory that has a CMakeLists.txt, so a directory a
# colleague is still creating does not break everyone's configure.
function(lumora_add_subdirectories_if_present)
  foreach(dir IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
