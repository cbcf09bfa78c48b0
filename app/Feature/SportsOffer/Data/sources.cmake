quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CompetitionDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/SportDataModel.h
  ${CMAKE_CURRENT_LIST_DIR}/SportsOfferDataSourceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/SportsOfferDataSource.h
  ${CMAKE_CURRENT_LIST_DIR}/SportsOfferDataSource.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SportsOfferRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/SportsOfferRepository.h)
