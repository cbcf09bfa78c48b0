quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostGridLevelUIModel.h
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostGridPresentationMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/CombiBoostGridPresentationMapping.cpp)
