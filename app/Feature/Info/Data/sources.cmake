list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/InfoDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/InfoDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/InfoDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InfoRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/InfoRepository.cpp)
