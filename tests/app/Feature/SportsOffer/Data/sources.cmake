quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/SportsOfferDataSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SportsTrackingEndToEndTest.cpp)
# A name of its own file scope is also one of a neighbour in the same batch.
quorva_compile_alone(SportsTrackingEndToEndTest.cpp)
