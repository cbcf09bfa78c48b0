quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsEventsUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsEventsUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsOptinState.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsSettingsUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsSettingsUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsSettingsUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsTrackingUseCase.h)
