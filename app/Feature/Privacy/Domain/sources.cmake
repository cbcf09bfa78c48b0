quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OptinsMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/NotificationAuthorizationRequesterProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyUseCaseProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyUseCase.cpp)
