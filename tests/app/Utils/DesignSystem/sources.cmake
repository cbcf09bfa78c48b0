quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ZNTTextStyleTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ZNTAttributedTextTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HtmlFormatterTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ViewHelpersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PageInkImagesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResourceIconEngineTest.cpp)
