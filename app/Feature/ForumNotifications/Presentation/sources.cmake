quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsViewModel.h
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsViewModel.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsView.h
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsView.cpp)
quorva_sources(GALLERY
  ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsViewGallery.cpp)
