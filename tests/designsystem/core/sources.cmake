quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CurrencyFormatterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateFormatterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateHelperTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberFormatterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextStyleTablesTest.cpp)
