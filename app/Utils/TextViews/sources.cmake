quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/PlaceholderTextView.h
  ${CMAKE_CURRENT_LIST_DIR}/PlaceholderTextView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinkTextView.h
  ${CMAKE_CURRENT_LIST_DIR}/LinkTextView.cpp)
quorva_sources(GALLERY
  ${CMAKE_CURRENT_LIST_DIR}/PlaceholderTextViewGallery.cpp)
