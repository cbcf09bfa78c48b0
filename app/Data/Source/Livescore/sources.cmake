quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/LivescoreEventStatus.h
  ${CMAKE_CURRENT_LIST_DIR}/LivescoreEventDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/LivescoreFirebaseDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/LivescoreFirebaseDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/LivescoreFirebaseDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LivescoreRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/LivescoreDatabaseClient.h)
