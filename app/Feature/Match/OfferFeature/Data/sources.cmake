quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/MatchTrackingRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/MatchTrackingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/MatchTrackingRepository.cpp)
