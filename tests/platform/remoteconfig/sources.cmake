quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfigValueTest.cpp)
list(APPEND PLATFORM_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RemoteConfigTest.cpp)
