quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/AdvertTargetType.h
  ${CMAKE_CURRENT_LIST_DIR}/AdvertTargetType.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdvertDomainModels.h
  ${CMAKE_CURRENT_LIST_DIR}/AdvertsUseCaseProtocol.h)
quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/AdvertsUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/AdvertsUseCase.cpp)
