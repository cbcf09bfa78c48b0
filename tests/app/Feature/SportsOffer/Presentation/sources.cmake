quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/SportsPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SportsVisibleDataHelperTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/SportsViewControllerTest.cpp)
# A name of its own file scope is also one of a neighbour in the same batch.
quorva_compile_alone(SportsPresenterTest.cpp)
