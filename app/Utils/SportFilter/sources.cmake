quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/SportFilterUIModel.h)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/SportFilterCollectionViewCell.h
  ${CMAKE_CURRENT_LIST_DIR}/SportFilterCollectionViewCell.cpp)
quorva_sources(GALLERY
  ${CMAKE_CURRENT_LIST_DIR}/SportFilterCollectionViewCellGallery.cpp)
