list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartAnswerCheck.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartAnswerCheck.h
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartDataError.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartDataError.h
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartDataModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartRemoteDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartRemoteDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartRemoteDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/ServiceCartRepositoryProtocol.h)
