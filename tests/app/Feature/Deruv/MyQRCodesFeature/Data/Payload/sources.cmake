list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BetSlipDataMatrixBodyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BetSlipDataMatrixPayloadTest.cpp)
