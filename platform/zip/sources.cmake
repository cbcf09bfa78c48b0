quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ZipError.h
  ${CMAKE_CURRENT_LIST_DIR}/ZipExtractorProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/ZipExtractor.h
  ${CMAKE_CURRENT_LIST_DIR}/ZipExtractor.cpp)
