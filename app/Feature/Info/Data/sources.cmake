quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/InfoDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/InfoDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/InfoDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InfoRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/InfoRepository.cpp)
