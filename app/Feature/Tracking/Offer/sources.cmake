quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferTrackingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferTrackingRepository.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferTrackingRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferTrackingUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingTrackingPage.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingTrackingPage.cpp)
