list(APPEND APP_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BasePrimarySecondaryButton.h
  ${CMAKE_CURRENT_LIST_DIR}/BasePrimarySecondaryButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PrimaryButton.h
  ${CMAKE_CURRENT_LIST_DIR}/PrimaryButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SecondaryButton.h
  ${CMAKE_CURRENT_LIST_DIR}/SecondaryButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LargeAreaButton.h
  ${CMAKE_CURRENT_LIST_DIR}/FlatFilterButton.h
  ${CMAKE_CURRENT_LIST_DIR}/FlatFilterButton.cpp)
