list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/NotificationBroadcaster.h
  ${CMAKE_CURRENT_LIST_DIR}/NotificationBroadcaster.cpp)
