quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/DarkModeUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/KOWUseCaseProtocol.h)
