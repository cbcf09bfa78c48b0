quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/MarketGroupDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/MarketGroupingDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/MarketGroupingDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/MarketGroupingDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MarketGroupingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/MarketGroupingRepositoryProtocol.h)
