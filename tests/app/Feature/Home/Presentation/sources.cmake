quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/HomePresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeCoordinatorTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/HomeViewControllerTest.cpp)
