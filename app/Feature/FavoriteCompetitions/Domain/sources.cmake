quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteCompetitionsUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteCompetitionsUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteCompetitionsUseCaseProtocol.h
)
