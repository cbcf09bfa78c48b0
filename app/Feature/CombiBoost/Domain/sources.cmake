quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostGridUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostGridUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostGridUseCase.cpp)
