quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingPresenter.h
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingPresenterProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingViewProtocol.h)
