quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/Snackbar.h
  ${CMAKE_CURRENT_LIST_DIR}/Snackbar.cpp)
quorva_sources(GALLERY
  ${CMAKE_CURRENT_LIST_DIR}/SnackbarGallery.cpp)
