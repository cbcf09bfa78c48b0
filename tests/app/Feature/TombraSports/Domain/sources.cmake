quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsGridDomainMappingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsPlayGridUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsReportEstimGridUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsStakeRuleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsResultsUseCaseTest.cpp
)
