quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ForumTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ForumPresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ForumTabViewControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../../Support/BackendProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../../Support/ChildProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../../Support/SuiteBackend.h)
