quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferDataSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteAndWidgetQueriesTest.cpp)
