quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsPresentationMappingTest.cpp)
