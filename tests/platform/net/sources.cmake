quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CurlHttpTransportTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HttpHeadersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../Support/BackendProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../Support/BackendProcess.h
  ${CMAKE_CURRENT_LIST_DIR}/../../Support/PumpedQueue.h
  ${CMAKE_CURRENT_LIST_DIR}/../../Support/TestCertificates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../Support/TestCertificates.h)
