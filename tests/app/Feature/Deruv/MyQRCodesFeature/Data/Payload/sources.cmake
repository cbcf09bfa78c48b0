quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BetSlipDataMatrixBodyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BetSlipDataMatrixPayloadTest.cpp)
