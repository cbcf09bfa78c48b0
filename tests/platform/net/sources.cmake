list(APPEND PLATFORM_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CurlHttpTransportTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HttpHeadersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TrustedUrlRuleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../Support/BackendProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../Support/BackendProcess.h
  ${CMAKE_CURRENT_LIST_DIR}/../../Support/PumpedQueue.h
  ${CMAKE_CURRENT_LIST_DIR}/../../Support/TestCertificates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../Support/TestCertificates.h)
