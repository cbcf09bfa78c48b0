quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ZNTFontRegistryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZNTImagesTest.cpp)
