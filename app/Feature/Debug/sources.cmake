quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/Domain/DebugUseCase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Domain/DebugUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/Presentation/DebugViewModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Presentation/DebugViewModel.h
  ${CMAKE_CURRENT_LIST_DIR}/Presentation/RemoteConfigUIModel.h
)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/Presentation/DebugView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Presentation/DebugView.h
  ${CMAKE_CURRENT_LIST_DIR}/Presentation/DebugViewController.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Presentation/DebugViewController.h
)
quorva_sources(GALLERY
  ${CMAKE_CURRENT_LIST_DIR}/Presentation/DebugViewControllerGallery.cpp
)
# A name of its own file scope is also one of a neighbour in the same batch.
quorva_compile_alone(Presentation/DebugView.cpp)
