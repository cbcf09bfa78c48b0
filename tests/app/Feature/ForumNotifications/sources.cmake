quorva_sources(CORE ${CMAKE_CURRENT_LIST_DIR}/ForumNotificationsTest.cpp)
