quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyRepositoryProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyRepository.h
  ${CMAKE_CURRENT_LIST_DIR}/PrivacyRepository.cpp)
