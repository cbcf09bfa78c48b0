quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingRepository.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingTrackingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingTrackingRepository.cpp
)
