quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingTrackingUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingTrackingUseCase.h
)
