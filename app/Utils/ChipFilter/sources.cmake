quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ChipFilterUIModel.h)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ChipFilterView.h
  ${CMAKE_CURRENT_LIST_DIR}/ChipFilterView.cpp)
quorva_sources(GALLERY
  ${CMAKE_CURRENT_LIST_DIR}/ChipFilterViewGallery.cpp)
