quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/MatchUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MatchPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MatchTabsPresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/MatchTableHeaderViewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MatchScreenTest.cpp)
# Names of their own file scope are also ones of neighbours in the same batch.
quorva_compile_alone(MatchPresenterTest.cpp MatchUseCaseTest.cpp)
