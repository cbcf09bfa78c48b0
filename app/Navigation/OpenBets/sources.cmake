quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/OpenBetsCoordinator.h
  ${CMAKE_CURRENT_LIST_DIR}/OpenBetsCoordinator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenBetsTab.h
  ${CMAKE_CURRENT_LIST_DIR}/OpenBetsTab.cpp)
