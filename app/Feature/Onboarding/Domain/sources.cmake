quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingPage.h
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingUseCase.h
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingUseCaseProtocol.h)
