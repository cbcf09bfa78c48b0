quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ObsolescenceUseCaseTest.cpp
)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ObsolescenceAlertViewTest.cpp
)
