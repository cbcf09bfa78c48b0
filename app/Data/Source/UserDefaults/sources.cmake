quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/UserDefaultsDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/UserDefaultsDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/UserDefaultsDataSource.cpp
)
