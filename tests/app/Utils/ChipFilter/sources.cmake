quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ChipFilterContainerViewModelTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ChipFilterContainerViewTest.cpp)
