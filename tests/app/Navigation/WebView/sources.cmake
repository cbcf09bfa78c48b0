quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ZNTWebViewPresenterTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ZNTWebViewControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/BackendProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/ChildProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/ChildProcess.h
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/BackendProcess.h)
