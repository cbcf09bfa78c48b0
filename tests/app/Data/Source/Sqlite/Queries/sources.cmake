list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SqliteOfferDBDataSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsQueriesTest.cpp)
list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteAndWidgetQueriesTest.cpp)
list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsQueriesTest.cpp)
list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsResultQueriesTest.cpp)
list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/OfferEventListMapperTest.cpp)
