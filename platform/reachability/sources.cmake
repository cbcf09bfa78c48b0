list(APPEND PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/NetworkReachabilityManager.h
  ${CMAKE_CURRENT_LIST_DIR}/NetworkReachabilityManager.cpp)
