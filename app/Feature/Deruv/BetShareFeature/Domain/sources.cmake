quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BetShareTrackingModel.h
  ${CMAKE_CURRENT_LIST_DIR}/BetShareTrackingModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BetShareTrackingUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetShareTrackingModel.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetShareTrackingModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BetShareUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/BetShareUseCase.cpp)
