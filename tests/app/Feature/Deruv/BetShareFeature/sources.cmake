quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BetSharePresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BetShareStatusTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BetShareTrackingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BetShareUseCaseTest.cpp
)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/BetShareScreenTest.cpp)
