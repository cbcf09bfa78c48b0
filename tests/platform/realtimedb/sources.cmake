quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/RealtimeDatabaseClientTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServerSentEventParserTest.cpp)
