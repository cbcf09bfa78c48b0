quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BetListType.h
  ${CMAKE_CURRENT_LIST_DIR}/BetSlipType.h
  ${CMAKE_CURRENT_LIST_DIR}/CompetitionId.h
  ${CMAKE_CURRENT_LIST_DIR}/CartDataType.h)
