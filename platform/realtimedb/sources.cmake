quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/RealtimeDatabaseClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RealtimeDatabaseClient.h
  ${CMAKE_CURRENT_LIST_DIR}/RealtimeDatabaseClientProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/ServerSentEventParser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServerSentEventParser.h)
