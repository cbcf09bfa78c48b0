quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferDomainModels.h
  ${CMAKE_CURRENT_LIST_DIR}/SportsOfferDomainModels.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferDomainMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferDomainMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OfferListUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/OfferListUseCase.cpp)
