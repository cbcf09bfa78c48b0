quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/MatchNavigationHeaderTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZNTAnimatedSwitchTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SmallSharedViewsTest.cpp)
