quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OpenBetsTrackingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/OpenBetsTrackingRepository.cpp)
