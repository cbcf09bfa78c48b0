quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ScreenBrightness.h
  ${CMAKE_CURRENT_LIST_DIR}/ScreenBrightness.cpp)
