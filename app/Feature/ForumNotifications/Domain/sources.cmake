quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsTrackingRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsTrackingUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsTrackingUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsUseCase.cpp)
