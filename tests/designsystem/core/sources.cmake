quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CurrencyFormatterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateHelperTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextStyleTablesTest.cpp)
