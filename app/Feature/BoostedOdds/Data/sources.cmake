quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OfferBonusOfferDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsOfferDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsDataSource.cpp)
