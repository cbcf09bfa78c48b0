quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/DebugViewModelTest.cpp
)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/DebugViewControllerTest.cpp
)
