quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/SportDetailsUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/SportDetailsUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SportDetailsUseCaseProtocol.h)
