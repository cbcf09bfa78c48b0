quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsDomainMappingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsEventsUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsInitializerUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsSettingsUseCaseTest.cpp)
