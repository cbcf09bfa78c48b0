quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/Data/PromosDecodingTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Domain/PromosUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/Fakes/FakePromosDataSource.h)
