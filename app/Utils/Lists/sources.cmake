list(APPEND APP_CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LayoutConstraint.h
  ${CMAKE_CURRENT_LIST_DIR}/CollapsibleHeaderHelper.h
  ${CMAKE_CURRENT_LIST_DIR}/CollapsibleHeaderHelper.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiffableSection.h
  ${CMAKE_CURRENT_LIST_DIR}/DateSectionHeaderUIModel.h)
list(APPEND APP_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/DiffedTableReload.h
  ${CMAKE_CURRENT_LIST_DIR}/OddsBettingWithDateSectionViewController.h)
