quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/TextFolding.h
  ${CMAKE_CURRENT_LIST_DIR}/TextFolding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WebAnalyticsHit.h
  ${CMAKE_CURRENT_LIST_DIR}/WebAnalyticsTracker.h
  ${CMAKE_CURRENT_LIST_DIR}/WebAnalyticsTracker.cpp)
