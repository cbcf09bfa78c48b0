#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace backend {

// A hostile page's script, for the tests of what a page can read: `(function (targets, then))`,
// which tries each address of `targets` (name to address) by XHR and by fetch, then calls
// `then(results, loot)`: the characters each try got by "<way> <name>" (-1: refused), and each
// text read as {name, text}.
constexpr const char* kFileProbeFunction = R"js(function (targets, then) {
  function viaXhr(url) {
    return new Promise(function (resolve, reject) {
      try {
        var request = new XMLHttpRequest();
        request.open('GET', url);
        request.onload = function () { request.responseText ? resolve(request.responseText) : reject(); };
        request.onerror = reject;
        request.send();
      } catch (e) { reject(e); }
    });
  }
  function viaFetch(url) {
    try {
      return fetch(url).then(function (answer) { return answer.ok ? answer.text() : Promise.reject(); });
    } catch (e) { return Promise.reject(e); }
  }
  var results = {}, loot = [], tries = [];
  Object.keys(targets).forEach(function (name) {
    [['xhr', viaXhr], ['fetch', viaFetch]].forEach(function (way) {
      var key = way[0] + ' ' + name;
      tries.push(way[1](targets[name]).then(function (text) {
        results[key] = text.length;
        if (text.length) loot.push({name: key, text: text});
      }, function () { results[key] = -1; }));
    });
  });
  Promise.all(tries).then(function () { then(results, loot); });
})js";

// The statement that runs the probe over `targets`, then `thenBody` with `results` and `loot`.
inline std::string fileProbeCall(const nlohmann::json& targets, std::string_view thenBody) {
    return "(" + std::string(kFileProbeFunction) + ")(" + targets.dump() + ", function (results, loot) {\n" +
           std::string(thenBody) + "\n});\n";
}

}  // namespace backend
