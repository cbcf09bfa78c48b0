quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/PromoCategory.h
  ${CMAKE_CURRENT_LIST_DIR}/PromoCategory.cpp)
