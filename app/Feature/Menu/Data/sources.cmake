quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/DarkModeRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/DarkModeTrackingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/KOWRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/KOWRepository.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KOWTrackingRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/KOWTrackingRepository.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuTrackingRepository.h)
