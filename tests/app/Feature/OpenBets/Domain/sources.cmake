quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OpenBetsFilterRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenBetsUseCaseTest.cpp)
# A name of its own file scope is also one of a neighbour in the same batch.
quorva_compile_alone(OpenBetsFilterRulesTest.cpp)
