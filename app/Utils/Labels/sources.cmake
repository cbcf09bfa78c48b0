quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ZNTLabel.h
  ${CMAKE_CURRENT_LIST_DIR}/ZNTLabel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdjustedFontSizeLabel.h
  ${CMAKE_CURRENT_LIST_DIR}/AdjustedFontSizeLabel.cpp)
quorva_sources(GALLERY
  ${CMAKE_CURRENT_LIST_DIR}/LabelsGallery.cpp)
