quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ArjelUseCaseTest.cpp
)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ArjelViewTest.cpp
)
