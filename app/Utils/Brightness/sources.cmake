quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/BrightnessSystemServiceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/BrightnessSystemService.h
  ${CMAKE_CURRENT_LIST_DIR}/BrightnessSystemService.cpp)
