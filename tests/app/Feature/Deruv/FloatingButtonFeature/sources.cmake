quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonUseCaseTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonViewControllerTest.cpp)
# A name of its own file scope is also one of a neighbour in the same batch.
quorva_compile_alone(FloatingButtonPresenterTest.cpp)
