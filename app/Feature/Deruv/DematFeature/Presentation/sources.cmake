quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/DematCoordinatorDestination.h
  ${CMAKE_CURRENT_LIST_DIR}/DematCoordinatorProtocol.h)
