quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BetShareUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/BetShareUseCase.cpp)
