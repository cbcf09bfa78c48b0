quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingRepositoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingTrackingUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingUseCaseTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingFeedbackAlertViewTest.cpp)
