list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StartupChecksTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckVersionUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/BackendProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/BackendProcess.h
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/PumpedQueue.h
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/TestCertificates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/TestCertificates.h)
