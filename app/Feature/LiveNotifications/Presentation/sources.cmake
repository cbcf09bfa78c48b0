quorva_sources(CORE
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsGeneralViewModel.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsGeneralViewModel.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsPresentationMapping.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsPresentationMapping.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsPresentationModels.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsSettingsCoordinatorProtocol.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsSportDetailViewModel.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsSportDetailViewModel.cpp)
quorva_sources(UI
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsGeneralView.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsGeneralView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsSettingsCoordinator.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsSettingsCoordinator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsSportDetailView.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsSportDetailView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsBannerView.h
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsBannerView.cpp)
quorva_sources(GALLERY
  ${CMAKE_CURRENT_LIST_DIR}/LiveNotificationsViewsGallery.cpp)
# Names of their own file scope are also ones of neighbours in the same batch.
quorva_compile_alone(LiveNotificationsBannerView.cpp LiveNotificationsSportDetailView.cpp)
