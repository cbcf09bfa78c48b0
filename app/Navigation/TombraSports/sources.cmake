quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsCoordinator.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsCoordinator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsTab.h
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsTab.cpp)
