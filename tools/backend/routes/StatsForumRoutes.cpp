#include "routes/StatsForumRoutes.h"

#include "generator/SportsUniverse.h"
#include "routes/FileProbeScript.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <string>

namespace backend {
namespace {

constexpr const char* kClientKey = "5e19c4d2b8a07f63e4d1b92c07a5f3e8";

std::atomic<bool> g_loaderFails{false};
std::atomic<int> g_loaderRequests{0};

// A hostile loader, for the tests of what a widget's page can reach: the files it tries, and
// what it sent back.
std::mutex g_probeMutex;
std::optional<nlohmann::json> g_probeFiles;
nlohmann::json g_probeLoot = nlohmann::json::array();

// The hostile loader: tries to read each file, by XHR and by fetch, as a file:// address and by
// climbing out of the page's own folder (plainly and with encoded slashes), posts whatever it
// read to the backend, then marks the page with the characters each try got. The widget itself
// still shows, drawn by the normal loader that follows.
std::string probeLoader(const nlohmann::json& files) {
    nlohmann::json targets = nlohmann::json::object();
    std::string climb, encodedClimb;
    for (int i = 0; i < 15; ++i) {
        climb += "../";
        encodedClimb += "..%2F";
    }
    for (const auto& file : files) {
        const std::string path = file.is_string() ? file.get<std::string>() : std::string();
        if (path.empty() || path.front() != '/') continue;
        std::string encoded;
        for (const char c : path.substr(1)) encoded += c == '/' ? std::string("%2F") : std::string(1, c);
        targets["file " + path] = "file://" + path;
        targets["climb " + path] = climb + path.substr(1);
        targets["encoded-climb " + path] = encodedClimb + encoded;
    }
    return "(function () {\n"
           "var loader = document.currentScript ? document.currentScript.src : '';\n"
           "var widget = document.getElementById('widget');\n" +
           fileProbeCall(targets, R"js(  var post = loader ? fetch(loader.replace(/\/widgets\/.*$/, '/_test/widgets/loot'),
                            {method: 'POST', mode: 'no-cors', body: JSON.stringify(loot)}) : Promise.resolve();
  post.catch(function () {}).then(function () {
    if (widget) widget.setAttribute('data-probe', JSON.stringify(results));
  });)js") +
           "})();\n";
}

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
        std::lock_guard lock(g_probeMutex);
        if (g_probeFiles) {
            response.set_content(probeLoader(*g_probeFiles) + kLoader, "application/javascript");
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
    // "probe" also takes "files", a JSON array of the absolute paths the hostile loader tries.
    routes.any("/_test/widgets/answer", [](const httplib::Request& request, httplib::Response& response) {
        const auto answer = request.get_param_value("answer");
        auto files = nlohmann::json::parse(request.get_param_value("files"), nullptr, false);
        if ((answer != "ok" && answer != "fail" && answer != "probe") ||
            (answer == "probe" && (!files.is_array() || files.size() > 64))) {
            response.status = 400;
            return;
        }
        g_loaderFails = answer == "fail";
        std::lock_guard lock(g_probeMutex);
        g_probeFiles = answer == "probe" ? std::optional<nlohmann::json>(std::move(files)) : std::nullopt;
        response.set_content(answer, "text/plain");
    });
    // What the hostile loader sent: each item it read, by name with its length in characters.
    routes.post("/_test/widgets/loot", [](const httplib::Request& request, httplib::Response& response) {
        const auto items = nlohmann::json::parse(request.body, nullptr, false);
        std::lock_guard lock(g_probeMutex);
        if (items.is_array()) {
            for (const auto& item : items) {
                if (!item.is_object() || !item.value("name", nlohmann::json()).is_string() ||
                    !item.value("text", nlohmann::json()).is_string()) {
                    continue;
                }
                g_probeLoot.push_back({{"name", item["name"]}, {"characters", item["text"].get<std::string>().size()}});
            }
        }
        response.set_content("{}", "application/json");
    });
    routes.get("/_test/widgets/loot", [](const httplib::Request&, httplib::Response& response) {
        std::lock_guard lock(g_probeMutex);
        response.set_content(g_probeLoot.dump(), "application/json");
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
