quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsEventsUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsEventsUseCase.cpp
)
