list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SqliteDbManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfferFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/InfoDataSourceTest.cpp)
list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SportsOfferDataSourceTest.cpp)
list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferDataSourceTest.cpp)
