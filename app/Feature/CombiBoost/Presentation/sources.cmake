quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostGridLevelUIModel.h
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostGridPresentationMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostGridPresentationMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostGridViewProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostGridPresenter.h
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostGridPresenter.cpp)
