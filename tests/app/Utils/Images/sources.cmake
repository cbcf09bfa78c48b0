quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/PictureCheckTest.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/PictureDecoderTest.cpp)
