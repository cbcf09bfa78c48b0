list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferDataSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteAndWidgetQueriesTest.cpp)
