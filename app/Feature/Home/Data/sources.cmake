quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/HomeTrackingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/HomeTrackingRepository.cpp)
