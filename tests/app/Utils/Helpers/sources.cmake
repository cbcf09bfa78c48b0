quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/IsoDateFormatterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OsReleaseVersionTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StrictJsonReaderTest.cpp)
