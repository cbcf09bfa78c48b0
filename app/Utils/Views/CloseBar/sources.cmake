quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/CloseBar.h
  ${CMAKE_CURRENT_LIST_DIR}/CloseBar.cpp)
quorva_sources(GALLERY
  ${CMAKE_CURRENT_LIST_DIR}/CloseBarGallery.cpp)
