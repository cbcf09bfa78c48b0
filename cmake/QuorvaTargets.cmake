# Shared precompiled headers: the standard library for plain targets, plus Qt for UI targets.
set(QUORVA_STD_PCH
  <algorithm> <chrono> <functional> <map> <memory> <mutex> <optional>
  <string> <string_view> <unordered_map> <utility> <variant> <vector>)
set(QUORVA_QT_PCH ${QUORVA_STD_PCH} <QtCore/QObject> <QtCore/QString> <QtWidgets/QWidget>
  <QtWidgets/QLabel> <QtWidgets/QBoxLayout>)

# quorva_precompile_headers(target headers...): precompiled headers that ccache can share between
# clones in other folders. A GCC precompiled header records the folder it was built in, so
# ccache is told to hash a checksum file beside it instead (CCACHE_PCH_EXTSUM): the headers, the
# compiler and the Qt version, none of which depends on the folder.
function(quorva_precompile_headers target)
  target_precompile_headers(${target} PRIVATE ${ARGN})
  string(SHA256 checksum "${ARGN};${CMAKE_CXX_COMPILER_ID};${CMAKE_CXX_COMPILER_VERSION};${Qt6_VERSION};${CMAKE_BUILD_TYPE}")
  get_target_property(binary_dir ${target} BINARY_DIR)
  file(WRITE ${binary_dir}/CMakeFiles/${target}.dir/cmake_pch.hxx.gch.sum "${checksum}\n")
endfunction()

# quorva_batch_sources(target size): compiles the target's sources in batches of up to `size`
# files, each batch one translation unit that includes its files: the headers, the templates
# they instantiate and their debug information are then compiled once per batch instead of once
# per file, which is most of a cold build's time. Files of one folder stay together, so a file
# changed recompiles its own batch only. Small neighbouring folders share batches, packed in
# order: a file added or removed can shift every later batch of the target, which then compiles
# again (and misses ccache) once. A batch names its files relative to the source root, so its text,
# and with it ccache's hash, is the same in a clone in any folder.
# Called at the end of the target's folder, after every file's own properties are set: a file
# with its own definitions or without the precompiled header, or one that includes its moc
# output, is compiled alone, as is one marked with the source property QUORVA_COMPILE_ALONE and
# in a fuzzing build, a reader a fuzz target replaces with its instrumented copy (QUORVA_FUZZ_READERS,
# fuzz/targets.cmake); the ordinary build keeps them in batches, where they compile several
# times faster.
function(quorva_batch_sources target size)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(groups)
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE file)
    if(NOT file MATCHES "\\.cpp$" OR NOT file MATCHES "^${CMAKE_SOURCE_DIR}/")
      continue()
    endif()
    get_source_file_property(definitions ${file} COMPILE_DEFINITIONS)
    get_source_file_property(skip_pch ${file} SKIP_PRECOMPILE_HEADERS)
    get_source_file_property(alone ${file} QUORVA_COMPILE_ALONE)
    if(definitions OR skip_pch OR alone)
      continue()
    endif()
    file(STRINGS ${file} moc_includes REGEX "#include \".*\\.moc\"")
    if(moc_includes)
      continue()
    endif()
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE relative)
    if(QUORVA_BUILD_FUZZ AND relative IN_LIST QUORVA_FUZZ_READERS)
      continue()
    endif()
    # The group is the file's folder, cut to four levels (app/Feature/Name/Layer).
    cmake_path(GET relative PARENT_PATH folder)
    string(REPLACE "/" ";" parts "${folder}")
    list(LENGTH parts depth)
    if(depth GREATER 4)
      list(SUBLIST parts 0 4 parts)
    endif()
    string(MAKE_C_IDENTIFIER "${parts}" group)
    list(APPEND groups ${group})
    list(APPEND files_${group} ${relative})
  endforeach()
  list(REMOVE_DUPLICATES groups)
  list(SORT groups)
  foreach(group ${groups})
    list(REMOVE_DUPLICATES files_${group})
  endforeach()
  # Neighbouring small groups share a batch until it is full; a large group is cut in parts.
  # A batch is named after its first group, so a new group elsewhere renames no other batch.
  set(batches)
  set(open_batch)
  set(open_count 0)
  foreach(group ${groups})
    set(group_files ${files_${group}})
    list(LENGTH group_files group_count)
    set(part 0)
    while(group_count GREATER 0)
      if(open_count GREATER 0 AND open_count GREATER_EQUAL size)
        list(APPEND batches ${open_batch})
        set(open_count 0)
      endif()
      if(open_count EQUAL 0)
        set(open_batch ${group}_${part})
        set(batch_files_${open_batch})
        math(EXPR part "${part} + 1")
      endif()
      math(EXPR room "${size} - ${open_count}")
      if(group_count GREATER room AND open_count GREATER 0)
        # The group does not fit beside others: it starts batches of its own.
        list(APPEND batches ${open_batch})
        set(open_count 0)
        continue()
      endif()
      if(room LESS group_count)
        list(SUBLIST group_files 0 ${room} taken)
        list(SUBLIST group_files ${room} -1 group_files)
      else()
        set(room ${group_count})
        set(taken ${group_files})
      endif()
      list(APPEND batch_files_${open_batch} ${taken})
      math(EXPR open_count "${open_count} + ${room}")
      math(EXPR group_count "${group_count} - ${room}")
    endwhile()
  endforeach()
  if(open_count GREATER 0)
    list(APPEND batches ${open_batch})
  endif()
  foreach(batch ${batches})
    set(text "// Generated by quorva_batch_sources: these files compile as one.\n")
    foreach(relative ${batch_files_${batch}})
      string(APPEND text "#include \"${relative}\"\n")
      set_source_files_properties(${CMAKE_SOURCE_DIR}/${relative} PROPERTIES HEADER_FILE_ONLY ON)
    endforeach()
    set(batch_file ${binary_dir}/${target}_batches/${batch}.cpp)
    file(CONFIGURE OUTPUT ${batch_file} CONTENT "${text}")
    target_sources(${target} PRIVATE ${batch_file})
  endforeach()
endfunction()

# quorva_compile_alone(files...): from a sources.cmake, files that quorva_batch_sources leaves
# out of its batches, because a name of their own file scope is also one of a neighbour's.
function(quorva_compile_alone)
  foreach(file ${ARGN})
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_LIST_DIR} NORMALIZE)
    set_source_files_properties(${file} PROPERTIES QUORVA_COMPILE_ALONE ON)
  endforeach()
endfunction()

# quorva_plain_library(name): a static library that must not see Qt.
function(quorva_plain_library name)
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  quorva_precompile_headers(${name} ${QUORVA_STD_PCH})
endfunction()

# quorva_qt_library(name): a static library of widgets and Qt glue.
function(quorva_qt_library name)
  add_library(${name} STATIC)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets)
  quorva_precompile_headers(${name} ${QUORVA_QT_PCH})
endfunction()

# quorva_module(name SOURCES ... LIBS ...): a module a program loads with dlopen at its first use
# (platform/core/ModuleLoader), into the modules folder. Only its entry is exported, and
# every symbol must resolve when it is linked, so a missing piece fails the build, not a scan.
function(quorva_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE LINKER:-z,defs)
  set_target_properties(${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY "${QUORVA_MODULES_DIR}"
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# quorva_sources([CORE files...] [UI files...] [GALLERY files...]): called from a folder's
# sources.cmake. CORE files go to the plain library of the area (no Qt), UI files to its Qt
# library, GALLERY files into quorva-gallery itself: a registration object left in a static
# library that nothing references is dropped by the linker, and its pictures with it.
# Relative names are read from the folder of the calling sources.cmake.
function(quorva_sources)
  cmake_parse_arguments(ARG "" "" "CORE;UI;GALLERY" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: quorva_sources takes CORE, UI and GALLERY lists, "
                        "not: ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  foreach(kind CORE UI GALLERY)
    set(files)
    foreach(file ${ARG_${kind}})
      cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_CURRENT_LIST_DIR} NORMALIZE)
      list(APPEND files ${file})
    endforeach()
    set(resolved_${kind} ${files})
  endforeach()
  set(QUORVA_CORE_SOURCES ${QUORVA_CORE_SOURCES} ${resolved_CORE} PARENT_SCOPE)
  set(QUORVA_UI_SOURCES ${QUORVA_UI_SOURCES} ${resolved_UI} PARENT_SCOPE)
  if(resolved_GALLERY)
    if(TARGET quorva-gallery)
      message(FATAL_ERROR "${CMAKE_CURRENT_LIST_FILE}: gallery entries must be declared before tools/gallery")
    endif()
    set_property(GLOBAL APPEND PROPERTY QUORVA_GALLERY_SOURCES ${resolved_GALLERY})
  endif()
endfunction()

# quorva_collect_sources([CORE_ONLY|UI_ONLY]): includes the current folder's sources.cmake and
# every one below it, in path order, leaving their lists in QUORVA_CORE_SOURCES and QUORVA_UI_SOURCES.
macro(quorva_collect_sources)
  cmake_parse_arguments(QUORVA_COLLECT "CORE_ONLY;UI_ONLY" "" "" ${ARGN})
  set(QUORVA_CORE_SOURCES)
  set(QUORVA_UI_SOURCES)
  file(GLOB_RECURSE QUORVA_SOURCE_LISTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sources.cmake
       ${CMAKE_CURRENT_SOURCE_DIR}/*/sources.cmake)
  list(REMOVE_DUPLICATES QUORVA_SOURCE_LISTS)
  list(SORT QUORVA_SOURCE_LISTS)
  foreach(quorva_list_file ${QUORVA_SOURCE_LISTS})
    include(${quorva_list_file})
  endforeach()
  # A list appended by hand would never reach a target.
  foreach(quorva_old_list PLATFORM_SOURCES PLATFORM_QT_SOURCES APP_CORE_SOURCES APP_UI_SOURCES
          APP_TEST_SOURCES APP_UI_TEST_SOURCES PLATFORM_TEST_SOURCES PLATFORM_QT_TEST_SOURCES
          DESIGNSYSTEM_TEST_SOURCES DESIGNSYSTEM_UI_TEST_SOURCES)
    if(NOT "${${quorva_old_list}}" STREQUAL "")
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: declare ${${quorva_old_list}} with quorva_sources(...)")
    endif()
  endforeach()
  if(QUORVA_COLLECT_CORE_ONLY AND QUORVA_UI_SOURCES)
    message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR} builds no Qt target: ${QUORVA_UI_SOURCES}")
  endif()
  if(QUORVA_COLLECT_UI_ONLY AND QUORVA_CORE_SOURCES)
    message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR} builds only a Qt target: ${QUORVA_CORE_SOURCES}")
  endif()
endmacro()

# quorva_test(name SOURCES ... LIBS ... [QT]): one GoogleTest executable, each test
# registered with CTest when the tests run (no work at build time).
function(quorva_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;LIBS" ${ARGN})
  # The source root reaches one small file only, so the other objects stay the same in any
  # folder and ccache serves them to clones elsewhere.
  set(source_directory_file ${CMAKE_SOURCE_DIR}/tests/Support/SourceDirectory.cpp)
  set_source_files_properties(${source_directory_file} PROPERTIES
    COMPILE_DEFINITIONS QUORVA_SOURCE_DIR="${CMAKE_SOURCE_DIR}" SKIP_PRECOMPILE_HEADERS ON)
  add_executable(${name} ${ARG_SOURCES} ${source_directory_file})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  if(ARG_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_link_libraries(${name} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Test)
    # Its own data folder for each test program: programs run side by side share no web profile.
    # Alone: one file of every Qt test program, its start-up names kept out of each program's batches.
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/Support/OwnDataFolder.cpp
                                   ${CMAKE_SOURCE_DIR}/tests/Support/ApplicationTeardown.cpp)
    set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/Support/OwnDataFolder.cpp
                                ${CMAKE_SOURCE_DIR}/tests/Support/ApplicationTeardown.cpp PROPERTIES QUORVA_COMPILE_ALONE ON)
  endif()
  if(ARG_QT)
    quorva_precompile_headers(${name} ${QUORVA_QT_PCH} <gtest/gtest.h> <QtTest/QTest>)
  else()
    quorva_precompile_headers(${name} ${QUORVA_STD_PCH} <gtest/gtest.h>)
  endif()
  # Test files are many and small beside the headers they include.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL quorva_batch_sources [[${name}]] 10)")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# quorva_runs_executable(target executable file define): the target runs `executable`; only
# `file` (under tests/Support) knows where it is, as the string `define`, so the build folder's
# path stays out of the other objects.
function(quorva_runs_executable target executable file define)
  add_dependencies(${target} ${executable})
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/Support/${file} PROPERTIES
    COMPILE_DEFINITIONS ${define}="$<TARGET_FILE:${executable}>"
    SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# quorva_uses_backend(target): the target starts quorva-backend.
function(quorva_uses_backend target)
  quorva_runs_executable(${target} quorva-backend BackendProcess.cpp QUORVA_BACKEND_EXECUTABLE)
endfunction()

# quorva_uses_app(target): the target runs the app itself.
function(quorva_uses_app target)
  quorva_runs_executable(${target} quorva-sport AppExecutable.cpp QUORVA_APP_EXECUTABLE)
endfunction()

