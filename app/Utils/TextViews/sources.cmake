quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/PlaceholderTextView.h
  ${CMAKE_CURRENT_LIST_DIR}/PlaceholderTextView.cpp)
quorva_sources(GALLERY
  ${CMAKE_CURRENT_LIST_DIR}/PlaceholderTextViewGallery.cpp)
