quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/DigestAlgorithm.h
  ${CMAKE_CURRENT_LIST_DIR}/Pkcs12Error.h
  ${CMAKE_CURRENT_LIST_DIR}/Pkcs12Identity.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Pkcs12Identity.h
  ${CMAKE_CURRENT_LIST_DIR}/StringDigest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StringDigest.h)
