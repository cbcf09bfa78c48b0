quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/CryptoModuleTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Pkcs12IdentityTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StringDigestTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../Support/TestCertificates.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../../Support/TestCertificates.h)
