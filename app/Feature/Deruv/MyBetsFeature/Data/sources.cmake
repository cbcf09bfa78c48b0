list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ValidatedBetSlipRealmDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/ValidatedBetSlipRealmDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/ValidatedBetSlipRealmDataSource.cpp
)
