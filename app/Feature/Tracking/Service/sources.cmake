list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TechnicalHitRecorder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TechnicalHitRecorder.h
  ${CMAKE_CURRENT_LIST_DIR}/TechnicalHitSenderProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/TagCommanderServiceProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/TagCommanderService.h
  ${CMAKE_CURRENT_LIST_DIR}/TagCommanderService.cpp
)
