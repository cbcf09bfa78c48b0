quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BetShareTrackingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/BetShareTrackingRepository.cpp)
