quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/HomePresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/HomeViewControllerTest.cpp)
