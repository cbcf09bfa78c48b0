quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BetShareStatusTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BetShareUseCaseTest.cpp
)
