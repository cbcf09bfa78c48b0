quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/HomePresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HomeCoordinatorTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/HomeViewControllerTest.cpp)
# A name of its own file scope is also one of a neighbour in the same batch.
quorva_compile_alone(HomePresenterTest.cpp)
