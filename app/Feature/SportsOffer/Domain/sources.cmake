quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/SportsTopFootUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/SportsTrackingRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/SportsTrackingUseCaseProtocol.h)
