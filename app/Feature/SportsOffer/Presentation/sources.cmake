quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CompetUIModel.h
  ${CMAKE_CURRENT_LIST_DIR}/SportUIModel.h
  ${CMAKE_CURRENT_LIST_DIR}/SportsCoordinatorDestination.h
  ${CMAKE_CURRENT_LIST_DIR}/SportsCoordinatorProtocol.h)
