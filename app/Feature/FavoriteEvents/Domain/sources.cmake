quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteEventsUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteEventsUseCase.h
)
