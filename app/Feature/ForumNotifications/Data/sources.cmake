quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsRepository.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsTrackingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsTrackingRepository.cpp)
