quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostGridUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../../Support/Fakes/FakeCombiBoostRepository.h)
