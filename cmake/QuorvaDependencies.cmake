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
  # Walk tests deliver real input events.
  find_package(Qt6 REQUIRED COMPONENTS Test)
  include(GoogleTest)
  # Screen tests deliver real input events through QTest.
  find_package(Qt6 REQUIRED COMPONENTS Test)
endif()
