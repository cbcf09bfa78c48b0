quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/SportsPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SportsVisibleDataHelperTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/SportsViewControllerTest.cpp)
