quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/SportsCoordinator.h
  ${CMAKE_CURRENT_LIST_DIR}/SportsCoordinator.cpp)
