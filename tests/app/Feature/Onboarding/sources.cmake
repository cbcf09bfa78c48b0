quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingPresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/OnboardingViewControllerTest.cpp)
