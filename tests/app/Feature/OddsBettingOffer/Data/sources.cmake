quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferDataSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteAndWidgetQueriesTest.cpp)
# Names of their own file scope are also ones of neighbours in the same batch.
quorva_compile_alone(FavoriteAndWidgetQueriesTest.cpp OddsBettingOfferDataSourceTest.cpp)
