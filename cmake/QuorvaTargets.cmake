# Shared precompiled headers: the standard library for plain targets, plus Qt for UI targets.
set(QUORVA_STD_PCH
  <algorithm> <chrono> <functional> <map> <memory> <mutex> <optional>
  <string> <string_view> <unordered_map> <utility> <variant> <vector>)
set(QUORVA_QT_PCH ${QUORVA_STD_PCH} <QtCore/QObject> <QtCore/QString> <QtWidgets/QWidget>
  <QtWidgets/QLabel> <QtWidgets/QBoxLayout>)

# quorva_plain_library(name): a static library that must not see Qt.
function(quorva_plain_library name)
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_precompile_headers(${name} PRIVATE ${QUORVA_STD_PCH})
endfunction()

# quorva_qt_library(name): a static library of widgets and Qt glue.
function(quorva_qt_library name)
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
  target_precompile_headers(${name} PRIVATE ${QUORVA_QT_PCH})
endfunction()

# quorva_test(name SOURCES ... LIBS ... [QT]): one GoogleTest executable, each test
# registered with CTest when the tests run (no work at build time).
function(quorva_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE QUORVA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Test)
  endif()
  target_precompile_headers(${name} PRIVATE ${QUORVA_STD_PCH} <gtest/gtest.h>)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()
