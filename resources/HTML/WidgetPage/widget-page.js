// Shared by the widget templates: the provider's loader calls one of these once its widget is
// on the page or could not be drawn, and the app hears of it through its message handler.
function widgetPageReport(state, message) {
  document.getElementById('widget').setAttribute('data-state', state);
  window.webkit.messageHandlers.nativeMessageHandler.postMessage(message);
}
window.onWidgetDisplayed = function () { widgetPageReport('shown', 'webViewCallBack'); };
window.onWidgetFailed = function () { widgetPageReport('failed', 'webViewLoadFailed'); };
