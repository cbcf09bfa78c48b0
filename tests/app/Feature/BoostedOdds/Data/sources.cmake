quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsQueriesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsTrackingEndToEndTest.cpp)
