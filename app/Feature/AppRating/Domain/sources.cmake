quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingTrackingUseCase.h
)
