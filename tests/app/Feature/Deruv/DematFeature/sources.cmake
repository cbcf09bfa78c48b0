quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/DematCoordinatorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DematPresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/DematViewControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsTabViewControllerTest.cpp)
