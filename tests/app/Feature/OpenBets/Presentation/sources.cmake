quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OpenBetsFiltersPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OpenBetsPresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/OpenBetsFiltersViewControllerTest.cpp)
# Names of their own file scope are also ones of neighbours in the same batch.
quorva_compile_alone(OpenBetsFiltersPresenterTest.cpp OpenBetsPresenterTest.cpp)
