quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostGridLevelDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostRepository.h)
