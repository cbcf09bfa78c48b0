# The fuzz targets and the readers each puts under test. Included by the top folder before the
# app's folders, whose batches leave these readers out in a fuzzing build (QUORVA_BUILD_FUZZ): a
# target links its own instrumented copy of a reader ahead of the libraries, which must then
# hold that reader in an object of its own, or the batch holding it clashes with the copy.
#
# fuzz_target(name source READERS files... [LIBS libraries...]): the target `name`, from
# targets/<source>, seeded from corpus/<name>/.
macro(fuzz_target name source)
  cmake_parse_arguments(QUORVA_FUZZ_ARG "" "" "READERS;LIBS" ${ARGN})
  list(APPEND QUORVA_FUZZ_TARGETS ${name})
  set(QUORVA_FUZZ_SOURCE_${name} ${source})
  set(QUORVA_FUZZ_READERS_${name} ${QUORVA_FUZZ_ARG_READERS})
  set(QUORVA_FUZZ_LIBS_${name} ${QUORVA_FUZZ_ARG_LIBS})
  list(APPEND QUORVA_FUZZ_READERS ${QUORVA_FUZZ_ARG_READERS})
endmacro()

set(QUORVA_FUZZ_TARGETS)
set(QUORVA_FUZZ_READERS)
fuzz_target(png PngCheckFuzzTarget.cpp
  READERS app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartAnswerCheck.cpp)
fuzz_target(lineformat LineFormatFuzzTarget.cpp
  READERS app/Data/Source/Store/TombraSportsBetLineFormat.cpp)
fuzz_target(url UrlFuzzTarget.cpp
  READERS platform/core/Url.cpp app/Utils/Extensions/UrlHelpers.cpp)
fuzz_target(zip ZipFuzzTarget.cpp
  READERS platform/zip/ZipExtractor.cpp)
fuzz_target(zipstream ZipStreamFuzzTarget.cpp
  READERS platform/zip/SingleEntryZipStream.cpp)
fuzz_target(keyvalue KeyValueFileFuzzTarget.cpp
  READERS platform/storage/KeyValueStore.cpp)
fuzz_target(cartanswer CartAnswerFuzzTarget.cpp
  READERS platform/net/HttpHeaders.cpp platform/net/HttpResponse.cpp
          app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartAnswerCheck.cpp
          app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartDataModel.cpp
          app/Feature/Deruv/MyQRCodesFeature/Data/Remote/ServiceCartRemoteDataSource.cpp)
fuzz_target(startup StartupAnswersFuzzTarget.cpp
  READERS app/Feature/SplashScreen/Data/CheckMaintenanceDataSource.cpp
          app/Feature/SplashScreen/Data/GeoRestrictionDataSource.cpp
          app/Feature/SplashScreen/Data/ServerDateDataSource.cpp
          app/Utils/Configuration/CheckVersionDataModel.cpp
          app/Utils/Helpers/IOSVersion.cpp
  LIBS fuzz_configuration)
fuzz_target(remoteconfig RemoteConfigFuzzTarget.cpp
  READERS platform/remoteconfig/RemoteConfig.cpp platform/remoteconfig/RemoteConfigValue.cpp
          app/Utils/Configuration/CheckVersionDataModel.cpp
          app/Utils/Configuration/ConfigurationUseCase.cpp
          app/Utils/Configuration/FirebaseRemoteConfigDataSource.cpp
          app/Utils/Configuration/FirebaseRemoteConfigRepository.cpp
  LIBS fuzz_configuration)
fuzz_target(infodictionary InfoDictionaryFuzzTarget.cpp
  READERS platform/storage/Bundle.cpp platform/storage/KeyValueStore.cpp
          app/Feature/SplashScreen/Data/VersionRepository.cpp
          app/Utils/Configuration/Configurations.cpp
          app/Utils/Configuration/DeploymentConfiguration.cpp
          app/Utils/Extensions/UrlHelpers.cpp)
fuzz_target(poolanswers PoolServiceAnswersFuzzTarget.cpp
  READERS app/Feature/TombraSports/Data/Remote/TombraSportsPoolServiceRequest.cpp
          app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickErrorDataModel.cpp
          app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickRemoteDataSource.cpp
          app/Feature/TombraSports/Data/Remote/TombraSportsQuickPickResponse.cpp
          app/Feature/TombraSports/Data/Remote/TombraSportsReportEstimDataModel.cpp
          app/Feature/TombraSports/Data/Remote/TombraSportsReportEstimGridDataSource.cpp)
fuzz_target(livescorestream LivescoreStreamFuzzTarget.cpp
  READERS platform/realtimedb/ServerSentEventParser.cpp platform/realtimedb/RealtimeDatabaseClient.cpp
          platform/storage/BoundedJson.cpp
          app/Data/Source/Livescore/LivescoreFirebaseDataSource.cpp)
fuzz_target(linkmessage LinkMessageFuzzTarget.cpp
  READERS app/Navigation/LinkMessage.cpp app/Navigation/DeepLinkURLToDestinationMapping.cpp platform/core/Url.cpp)
fuzz_target(webviewaddress WebViewAddressFuzzTarget.cpp
  READERS app/Utils/Navigation/WebView/ZNTWebViewUseCase.cpp app/Utils/Navigation/WebView/ZNTWebViewPresenter.cpp
          app/Utils/Extensions/UrlHelpers.cpp platform/net/DesktopHandOffRule.cpp
          platform/net/TrustedUrlRule.cpp platform/core/Url.cpp
  LIBS fuzz_configuration)
fuzz_target(adverts AdvertsFeedFuzzTarget.cpp
  READERS app/Feature/Home/AdvertsFeature/Data/AdvertDataModel.cpp
          app/Feature/Home/AdvertsFeature/Data/AdvertsDataSource.cpp
          app/Feature/Home/AdvertsFeature/Data/AdvertsRepository.cpp
          app/Feature/Home/AdvertsFeature/Domain/AdvertTargetType.cpp
          app/Utils/Helpers/IsoDateFormatter.cpp
          platform/storage/BoundedJson.cpp
  LIBS fuzz_configuration)
fuzz_target(pendingnotifications PendingNotificationsFuzzTarget.cpp
  READERS platform/notifications/LocalNotificationCenter.cpp platform/notifications/NotificationCalendar.cpp
          platform/storage/BoundedJson.cpp)
fuzz_target(widgetfiles WidgetFilesFuzzTarget.cpp
  READERS platform/widgetkit/WidgetCenter.cpp platform/storage/BoundedJson.cpp
          app/Feature/Widget/Data/WidgetInstallRepository.cpp tools/widgets/TopEventsFeed.cpp
  LIBS widgets_core)
fuzz_target(notifsbysport NotifsBySportFuzzTarget.cpp
  READERS app/Feature/LiveNotifications/Data/LiveNotificationsJsonDataSource.cpp
          app/Feature/LiveNotifications/Domain/LiveNotificationsDomainMapping.cpp
          platform/storage/BoundedJson.cpp)
fuzz_target(retailers RetailersFuzzTarget.cpp
  READERS app/Feature/PointOfSaleMap/Data/ZNTRetailerDataModel.cpp platform/storage/BoundedJson.cpp)
fuzz_target(resultscalendar ResultsCalendarFuzzTarget.cpp
  READERS app/Feature/TombraSports/Data/Sqlite/TombraSportsResultDataSource.cpp
          app/Feature/TombraSports/Presentation/TombraSportsCalendarSelection.cpp
          app/Data/Source/Sqlite/SqliteRow.cpp app/Data/Source/Sqlite/SqliteValues.cpp
          platform/core/DateRange.cpp)
fuzz_target(wageranswer WagerAnswerFuzzTarget.cpp
  READERS app/Feature/Scan/Data/WagerDataModel.cpp app/Feature/Scan/Data/WagerRemoteDataSource.cpp
          app/Feature/Scan/Domain/ScannedWagerStatusMapping.cpp app/Feature/Scan/Presentation/ScanPopinUIModel.cpp
          app/Utils/Helpers/StrictJsonReader.cpp platform/storage/BoundedJson.cpp
          designsystem/core/FrenchDecimalWriter.cpp)
fuzz_target(appschemepath AppSchemePathFuzzTarget.cpp
  READERS platform/storage/FolderFiles.cpp platform/core/Url.cpp)
fuzz_target(picture PictureCheckFuzzTarget.cpp
  READERS app/Utils/Images/PictureCheck.cpp)
list(REMOVE_DUPLICATES QUORVA_FUZZ_READERS)
