quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OutcomeResultDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/EventResultDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsResultDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsResultSqliteDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsResultSqliteDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsResultSqliteDataSource.cpp)
