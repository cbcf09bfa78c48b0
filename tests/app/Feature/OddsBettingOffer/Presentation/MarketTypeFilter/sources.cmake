quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ChipFilterUIMappingTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/MarketTypeFilterViewControllerTest.cpp)
