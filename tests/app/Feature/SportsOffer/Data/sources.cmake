quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/SportsOfferDataSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SportsTrackingEndToEndTest.cpp)
