# What the cart's gallery entries compose from more than one layer.
quorva_sources(GALLERY
  ${CMAKE_CURRENT_LIST_DIR}/GalleryCartStore.h
  ${CMAKE_CURRENT_LIST_DIR}/GalleryCartStore.cpp)
