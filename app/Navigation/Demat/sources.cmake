quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/DematAreaBuilder.h
  ${CMAKE_CURRENT_LIST_DIR}/DematAreaBuilder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonBuilder.h
  ${CMAKE_CURRENT_LIST_DIR}/FloatingButtonBuilder.cpp)
