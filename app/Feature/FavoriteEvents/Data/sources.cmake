list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteEventDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteEventsDataMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteEventsRealmDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteEventsRealmDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteMarketTypeRealmDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteMarketTypeRealmDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteEventsDataMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteEventsRealmDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteMarketTypeRealmDataSource.cpp
)
