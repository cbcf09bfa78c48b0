quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/SportDetailsPresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/SportDetailsViewControllerTest.cpp)
# A name of its own file scope is also one of a neighbour in the same batch.
quorva_compile_alone(SportDetailsPresenterTest.cpp)
