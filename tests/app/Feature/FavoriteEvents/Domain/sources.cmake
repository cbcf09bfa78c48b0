quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteEventsUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FavoriteMarketTypeUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferTrackingUseCaseTest.cpp)
