quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsLabelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PromosPagesTrackingRepositoryTest.cpp)
