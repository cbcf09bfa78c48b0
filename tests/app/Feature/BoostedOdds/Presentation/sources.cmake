quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsOfferSamples.h
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsPresentationMappingTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/BoostedOddsViewControllerTest.cpp)
