quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ModuleHost.h
  ${CMAKE_CURRENT_LIST_DIR}/ModuleLoader.h
  ${CMAKE_CURRENT_LIST_DIR}/ModuleLoader.cpp)
