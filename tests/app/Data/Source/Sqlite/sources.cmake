list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SqliteDbManagerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfferEventListMapperTest.cpp)
