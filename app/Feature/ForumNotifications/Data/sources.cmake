quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsTrackingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsTrackingRepository.cpp)
