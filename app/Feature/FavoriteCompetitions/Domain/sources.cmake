quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteCompetitionsUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteCompetitionsUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteCompetitionsUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteCompetitionsTrackingRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteCompetitionsTrackingUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteCompetitionsTrackingUseCaseProtocol.h
)
