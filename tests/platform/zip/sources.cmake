quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/SingleEntryZipStreamTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZipExtractorTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZipTestArchives.h)
