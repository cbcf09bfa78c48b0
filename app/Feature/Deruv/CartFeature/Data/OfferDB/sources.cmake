list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/OfferDBDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/SqliteOfferDBDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/SqliteOfferDBDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/OfferBonusDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsCartDbDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsCartDbDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsCartDbDataSource.cpp)
