quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/NotificationBroadcaster.h
  ${CMAKE_CURRENT_LIST_DIR}/NotificationBroadcaster.cpp)
