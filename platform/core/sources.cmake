quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/Result.h
  ${CMAKE_CURRENT_LIST_DIR}/Clock.h)
quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/Url.h
  ${CMAKE_CURRENT_LIST_DIR}/Url.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Uuid.h
  ${CMAKE_CURRENT_LIST_DIR}/Uuid.cpp)
