quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OpenBetsFilterRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenBetsUseCaseTest.cpp)
