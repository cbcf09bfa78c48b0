quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonUseCaseTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonViewControllerTest.cpp)
