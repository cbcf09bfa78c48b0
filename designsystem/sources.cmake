quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ZNTDesignSystemBundle.h
  ${CMAKE_CURRENT_LIST_DIR}/ZNTDesignSystemBundle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZNTFontRegistry.h
  ${CMAKE_CURRENT_LIST_DIR}/ZNTFontRegistry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZNTImages.h
  ${CMAKE_CURRENT_LIST_DIR}/ZNTImages.cpp)
