quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ContactPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DarkModeSettingsPresenterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KOWTrackingUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MenuPresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/LegalAndRulesViewControllerTest.cpp)
