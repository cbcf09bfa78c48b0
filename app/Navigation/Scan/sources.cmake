quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ScanScreensBuilder.h
  ${CMAKE_CURRENT_LIST_DIR}/ScanScreensBuilder.cpp)
