#include "routes/StatsForumRoutes.h"

#include "generator/SportsUniverse.h"

#include <atomic>
#include <string>

namespace backend {
namespace {

constexpr const char* kClientKey = "5e19c4d2b8a07f63e4d1b92c07a5f3e8";

std::atomic<bool> g_loaderFails{false};
std::atomic<int> g_loaderRequests{0};

// Draws the widget named by the page's data attributes, then tells the page.
constexpr const char* kLoader = R"js((function () {
  var widget = document.getElementById('widget');
  if (!widget) return;
  var table = document.createElement('table');
  table.id = 'widget-table';
  // The provider's widgets bring their own light card, whatever the app's appearance.
  var card = 'background:#fff;color:#0a1e3c;border-radius:8px;padding:8px;width:100%;box-sizing:border-box;';
  table.style.cssText = card;
  var rows = [['Widget', widget.getAttribute('data-widget-key')], ['Match', widget.getAttribute('data-stat-id')],
              ['Lens', '1er - 42 pts'], ['Lille', '2e - 40 pts']];
  rows.forEach(function (row) {
    var tr = document.createElement('tr');
    row.forEach(function (cell) { var td = document.createElement('td'); td.textContent = cell; tr.appendChild(td); });
    table.appendChild(tr);
  });
  widget.appendChild(table);
  // The scoreboard follows the match's live score while the page is open.
  var loader = document.currentScript ? document.currentScript.src : '';
  if (widget.getAttribute('data-scoreboard') === 'true' && loader) {
    var board = document.createElement('p');
    board.id = 'scoreboard';
    board.style.cssText = card + 'font-weight:600;text-align:center;margin:0 0 8px;';
    widget.insertBefore(board, table);
    var source = loader.replace(/\/widgetloader[^\/]*$/, '/scoreboard/') +
                 encodeURIComponent(widget.getAttribute('data-stat-id')) + '.json';
    var follow = function () {
      fetch(source, {cache: 'no-store'})
        .then(function (answer) { return answer.ok ? answer.json() : {}; })
        .then(function (score) {
          board.setAttribute('data-score', score.sc || '');
          board.textContent = [score.sc, score.c].filter(function (part) { return !!part; }).join(' ');
        })
        .catch(function () {})
        .then(function () { setTimeout(follow, 1000); });
    };
    follow();
  }
  if (window.onWidgetDisplayed) window.onWidgetDisplayed();
})();
)js";

// The forum's event page: the product from the query, a login that stores the forum state,
// and members whose tap posts the profile message.
constexpr const char* kForumPage = R"html(<!doctype html>
<html lang="fr"><head><meta charset="utf-8"><title>Forum</title></head>
<body>
<h1 id="title">Forum</h1>
<p id="product"></p>
<p id="headless"></p>
<button id="login" onclick="logIn(77)">Se connecter</button>
<button id="logout" onclick="logOut()">Se déconnecter</button>
<ul>
  <li><a id="member-77" href="#" onclick="tapMember(77); return false;">Membre 77</a></li>
  <li><a id="member-text" href="#" onclick="tapMemberAsText('77'); return false;">Membre texte</a></li>
</ul>
<script>
var params = new URLSearchParams(location.search);
document.getElementById('headless').textContent = params.get('headless') || '';
try {
  var product = JSON.parse(atob(params.get('product') || ''));
  document.getElementById('product').textContent = product.productId + ' ' + product.name + ' ' + product.description;
  document.getElementById('product').setAttribute('data-product-id', product.productId);
} catch (e) {
  document.getElementById('product').textContent = 'no product';
}
if (!localStorage.getItem('veskbep-state')) {
  localStorage.setItem('veskbep-state', JSON.stringify({currentUser: {isLogged: false}}));
}
function logIn(id) {
  localStorage.setItem('veskbep-state', JSON.stringify({currentUser: {isLogged: true, account: {id: id}}}));
  location.reload();
}
function logOut() {
  localStorage.setItem('veskbep-state', JSON.stringify({currentUser: {isLogged: false}}));
  location.reload();
}
function tapMember(id) { window.postMessage({id: 'vesk', userId: id}, '*'); }
function tapMemberAsText(id) { window.postMessage({id: 'vesk', userId: id}, '*'); }
</script>
</body></html>
)html";

constexpr const char* kProfilePage = R"html(<!doctype html>
<html lang="fr"><head><meta charset="utf-8"><title>Profil</title></head>
<body><h1 id="title">Profil</h1><p id="member"></p><p id="headless"></p>
<script>
var parts = location.pathname.split('/');
document.getElementById('member').textContent = parts[parts.length - 1];
document.getElementById('headless').textContent = new URLSearchParams(location.search).get('headless') || '';
</script></body></html>
)html";

}  // namespace

nlohmann::json statsForumRemoteConfigEntries(const std::string& base) {
    return {{"stats_widgetUrl", base + "widgets/" + kClientKey + "/widgetloader"},
            {"forum_matchTabUrl", base + "forum/app/625/channel/1085/metaProducts/metaProductId/"},
            {"forum_profileUrl", base + "forum/app/625/user/"}};
}

void addStatsForumRoutes(Routes& routes, LivescoreReader livescore) {
    routes.get(R"(/widgets/([0-9a-f]{32})/widgetloader)", [](const httplib::Request&, httplib::Response& response) {
        ++g_loaderRequests;
        if (g_loaderFails) {
            response.status = 503;
            return;
        }
        response.set_content(kLoader, "application/javascript");
    });
    // The scoreboard's score of a match ("m" + its stat id): the operator's live score of the event.
    routes.get(R"(/widgets/([0-9a-f]{32})/scoreboard/m(\d{1,12})\.json)",
               [livescore](const httplib::Request& request, httplib::Response& response) {
                   response.set_header("Access-Control-Allow-Origin", "*");
                   response.set_header("Cache-Control", "no-store");
                   const auto event = std::stoll(request.matches[2].str()) - UniverseEvent::statIdOffset;
                   nlohmann::json score = nlohmann::json::object();
                   const auto published = event > 0 && livescore ? livescore({"pac", std::to_string(event)}) : nullptr;
                   if (published.is_object()) {
                       for (const char* key : {"st", "c", "sc"}) {
                           if (published.contains(key)) score[key] = published[key];
                       }
                   }
                   response.set_content(score.dump(), "application/json");
               });
    routes.any("/_test/widgets/answer", [](const httplib::Request& request, httplib::Response& response) {
        const auto answer = request.get_param_value("answer");
        if (answer != "ok" && answer != "fail") {
            response.status = 400;
            return;
        }
        g_loaderFails = answer == "fail";
        response.set_content(answer, "text/plain");
    });
    routes.get("/_test/widgets/requests", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::to_string(g_loaderRequests.load()), "application/json");
    });
    routes.get(R"(/forum/app/625/channel/1085/metaProducts/metaProductId/(\d{1,19}))",
               [](const httplib::Request&, httplib::Response& response) {
                   response.set_content(kForumPage, "text/html; charset=utf-8");
               });
    routes.get(R"(/forum/app/625/user/(\d{1,19}))", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(kProfilePage, "text/html; charset=utf-8");
    });
}

}  // namespace backend
