quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonDomainModel.h
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonTrackingRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonTrackingUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonTrackingUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonUseCaseProtocol.h)
