quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/MatchUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/MatchUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/MatchUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MatchTrackingUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/MatchTrackingUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/MatchTrackingUseCase.cpp)
