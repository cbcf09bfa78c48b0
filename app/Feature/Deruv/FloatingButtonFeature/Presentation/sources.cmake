quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonPresenter.h
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonPresenter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonUIModel.h
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonViewProtocol.h)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/CartButton.h
  ${CMAKE_CURRENT_LIST_DIR}/CartButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonViewController.h
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonViewController.cpp)
quorva_sources(GALLERY
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonViewControllerGallery.cpp)
# A name of its own file scope is also one of a neighbour in the same batch.
quorva_compile_alone(CartButton.cpp)
