quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/MarketGroupDomainModel.h
  ${CMAKE_CURRENT_LIST_DIR}/MarketGroupingUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/MarketGroupingUseCaseProtocol.h)
