quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ServiceLocatorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DLogTest.cpp)
quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/AppGroupTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Extensions/UrlHelpersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Extensions/IdentifierReadingTest.cpp)
