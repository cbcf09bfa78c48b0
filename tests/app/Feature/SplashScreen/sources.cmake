list(APPEND APP_TEST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/StartupChecksTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ServerDateDataSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CheckVersionUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DatabaseArchives.h
  ${CMAKE_CURRENT_LIST_DIR}/FetchDBEndToEndTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FetchDBInstallConcurrencyTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FetchDBLocalDataSourceTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FetchDBRepositoryTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FetchOfferUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FetchResultUseCaseTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/BackendProcess.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/BackendProcess.h
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/PumpedQueue.h
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/TestCertificates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../../Support/TestCertificates.h)
