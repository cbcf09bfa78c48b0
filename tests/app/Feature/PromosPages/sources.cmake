quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/FetchPromoPageUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PromosPagesUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/Fakes/FakePromosPagesDataSource.h)
