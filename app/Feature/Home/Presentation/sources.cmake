quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/HomeCoordinatorDestination.h
  ${CMAKE_CURRENT_LIST_DIR}/HomeCoordinatorProtocol.h)
