quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/LocalNotificationCenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotificationBroadcasterTest.cpp)
