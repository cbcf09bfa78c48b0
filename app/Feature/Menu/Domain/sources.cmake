quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/DarkModeUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/KOWTrackingUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/KOWTrackingUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KOWUseCaseProtocol.h)
