quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/DematCoordinatorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DematPresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/DematViewControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyBetsTabViewControllerTest.cpp)
# Names of their own file scope are also ones of neighbours in the same batch.
quorva_compile_alone(DematPresenterTest.cpp MyBetsTabViewControllerTest.cpp)
