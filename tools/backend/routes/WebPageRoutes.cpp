#include "routes/WebPageRoutes.h"

namespace backend {
namespace {

// On load the page posts one message to each handler the app's web screens register, and
// notes in its own DOM which handlers it found.
constexpr const char* kBridgePage = R"html(<!doctype html>
<html lang="fr"><head><meta charset="utf-8"><title>Passerelle</title></head>
<body>
<h1 id="title">Passerelle</h1>
<a id="other" href="/pages/other">Autre page</a>
<a id="popup" href="/pages/other" target="_blank">Nouvelle fenêtre</a>
<p id="handlers"></p>
<script>
function post(name, body) {
  var handlers = window.webkit && window.webkit.messageHandlers;
  var found = !!(handlers && handlers[name]);
  var list = document.getElementById('handlers');
  list.textContent += (list.textContent ? ',' : '') + name + (found ? ':yes' : ':no');
  if (found) handlers[name].postMessage(body);
}
window.addEventListener('load', function () {
  post('nativeMessageHandler', 'webViewCallBack');
  post('onForumProfileClicked', {id: 'vesk', userId: 42});
});
</script>
</body></html>
)html";

constexpr const char* kOtherPage = R"html(<!doctype html>
<html lang="fr"><head><meta charset="utf-8"><title>Autre</title></head>
<body><h1 id="title">Autre page</h1></body></html>
)html";

}  // namespace

void addWebPageRoutes(Routes& routes) {
    routes.get("/pages/bridge", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(kBridgePage, "text/html; charset=utf-8");
    });
    routes.get("/pages/other", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(kOtherPage, "text/html; charset=utf-8");
    });
}

}  // namespace backend
