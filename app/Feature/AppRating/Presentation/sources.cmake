quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingFeedbackAlertViewDelegate.h
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingFeedbackAlertView.h
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingFeedbackAlertView.cpp
)
quorva_sources(GALLERY
  ${CMAKE_CURRENT_LIST_DIR}/AppRatingFeedbackAlertViewGallery.cpp
)
