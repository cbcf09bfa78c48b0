quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsUIResultStatusTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsSlipSamples.h
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsListBuildingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsPresenterTest.cpp)
# Names of their own file scope are also ones of neighbours in the same batch.
quorva_compile_alone(MyBetsListBuildingTest.cpp MyBetsPresenterTest.cpp)
