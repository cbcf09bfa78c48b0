quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonTrackingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonTrackingRepository.cpp)
