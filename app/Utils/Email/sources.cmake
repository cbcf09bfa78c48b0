quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/EmailService.h
  ${CMAKE_CURRENT_LIST_DIR}/EmailService.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EmailServiceProtocol.h
)
