# The cart screen's row models hold no Qt: they build in the plain library.
quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CartBetTypeUIModel.h
  ${CMAKE_CURRENT_LIST_DIR}/CartBetTypeUIModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CartMySelectionsSummaryUIModel.h
  ${CMAKE_CURRENT_LIST_DIR}/CartMySelectionsSummaryUIModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ControlState.h
  ${CMAKE_CURRENT_LIST_DIR}/MultipleTypeUIModel.h
  ${CMAKE_CURRENT_LIST_DIR}/UICartBetType.h)
