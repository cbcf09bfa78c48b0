quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/UrlTest.cpp)
list(APPEND PLATFORM_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/NumberReadingTest.cpp)
