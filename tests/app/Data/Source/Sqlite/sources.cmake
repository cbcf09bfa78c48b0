quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/SqliteDbManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfferFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/InfoDataSourceTest.cpp)
quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/SportsOfferDataSourceTest.cpp)
quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferDataSourceTest.cpp)
