quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsClient.h
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsClient.cpp)
