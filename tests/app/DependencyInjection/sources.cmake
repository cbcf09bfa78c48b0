quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CompositionRootTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/DesktopLaunchTest.cpp)
