quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OutcomeAdvertDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingOfferRepository.h)
