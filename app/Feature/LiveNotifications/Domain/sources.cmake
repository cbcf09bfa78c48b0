list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsEventsUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsEventsUseCase.cpp
)
