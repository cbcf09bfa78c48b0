list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteEventsUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteEventsUseCase.h
)
