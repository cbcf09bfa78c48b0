list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AnalyticsLabelTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PromosPagesTrackingRepositoryTest.cpp)
