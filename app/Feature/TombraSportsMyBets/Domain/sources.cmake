quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsMyBetsUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsMyBetsUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsMyBetsUseCase.cpp
)
