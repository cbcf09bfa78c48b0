quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsGridDomainMappingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsPlayGridUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsReportEstimGridUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsStakeRuleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsResultsUseCaseTest.cpp
)
quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsMyBetsUseCaseTest.cpp
)
# A name of its own file scope is also one of a neighbour in the same batch.
quorva_compile_alone(TombraSportsResultsUseCaseTest.cpp)
