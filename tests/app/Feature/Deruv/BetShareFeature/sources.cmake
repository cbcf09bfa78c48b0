quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BetSharePresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BetShareStatusTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BetShareTrackingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BetShareUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetSharePresenterTest.cpp
)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/BetShareHeaderViewTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BetShareScreenTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TombraSportsBetShareScreenTest.cpp)
# Names of their own file scope are also ones of neighbours in the same batch.
quorva_compile_alone(BetSharePresenterTest.cpp TombraSportsBetSharePresenterTest.cpp)
