# Every third-party library of the build, found once.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
pkg_check_modules(MINIZIP REQUIRED IMPORTED_TARGET minizip)
pkg_check_modules(RLOTTIE REQUIRED IMPORTED_TARGET rlottie)
find_package(ZXing REQUIRED)

find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Svg Network WebEngineWidgets WebChannel DBus Multimedia Positioning)
set(CMAKE_AUTOMOC OFF)

if(QUORVA_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # Checks generated code against its generator.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  # Walk and screen tests deliver real input events through QTest.
  find_package(Qt6 REQUIRED COMPONENTS Test)
  include(GoogleTest)
  # QTest defines its test's build and source folders as absolute paths on every compile line,
  # so ccache could never serve those objects to a clone in another folder. Nothing here reads
  # them (tests find their data through tests/Support/SourceDirectory.cpp).
  get_target_property(quorva_qtest_definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER quorva_qtest_definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${quorva_qtest_definitions}")
endif()
