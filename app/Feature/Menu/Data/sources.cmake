quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/DarkModeRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/DarkModeTrackingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/MenuTrackingRepository.h)
