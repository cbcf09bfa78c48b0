quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsUIResultStatusTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsSlipSamples.h
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsListBuildingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsPresenterTest.cpp)
