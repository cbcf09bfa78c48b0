quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CurrencyFormatterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateFormatterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DateHelperTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberFormatterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextStyleTablesTest.cpp)
# Names of their own file scope are also ones of a neighbour in the same batch.
quorva_compile_alone(DateHelperTest.cpp NumberFormatterTest.cpp)
