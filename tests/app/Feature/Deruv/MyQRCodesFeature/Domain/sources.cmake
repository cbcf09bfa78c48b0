list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MyQRCodesUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetSlipDomainMappingTest.cpp)
