list(APPEND DESIGNSYSTEM_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CurrencyFormatterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateHelperTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextStyleTablesTest.cpp)
