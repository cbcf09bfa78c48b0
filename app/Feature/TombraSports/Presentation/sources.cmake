quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsCoordinatorDestination.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsCoordinatorProtocol.h)
