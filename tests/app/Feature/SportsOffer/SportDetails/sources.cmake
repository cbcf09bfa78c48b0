quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/SportDetailsPresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/SportDetailsViewControllerTest.cpp)
