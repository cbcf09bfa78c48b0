quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/DematUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/DematUseCaseProtocol.h)
