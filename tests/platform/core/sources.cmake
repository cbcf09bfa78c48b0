quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/UrlTest.cpp)
quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/NumberReadingTest.cpp)
quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/Utf8Test.cpp)
