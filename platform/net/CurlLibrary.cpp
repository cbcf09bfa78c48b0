/*
 * Loads libcurl at run time and fills a table of function pointers from it, so a missing library
 * becomes an error text that the transport can report. load() returns an object even on failure.
 * shared() and loadInBackground() go through one process-wide load, and prepareProcess() has to
 * run before it.
 */
#include "platform/net/CurlLibrary.h"

#include "platform/net/CurlLoad.h"

#include <cstdlib>
#include <dlfcn.h>
#include <spdlog/spdlog.h>

namespace platform {

namespace {

// Looks one entry point up; the first one missing is the error.
template <typename Function>
void lookUp(void* handle, const char* name, Function& slot, std::string& error) {
    // After a miss the later calls do nothing, so load() needs a single check after the whole
    // list.
    if (!error.empty()) return;
    slot = reinterpret_cast<Function>(::dlsym(handle, name));
    if (slot == nullptr) error = std::string("no ") + name;
}

// The process's load.
CurlLoad& processLoad() {
    // Built on first use; threads that arrive meanwhile wait until it is constructed.
    static CurlLoad load([] {
        auto library = CurlLibrary::load(CurlLibrary::kFileName);
        if (!library->isLoaded()) spdlog::error("HTTP transport unavailable: {}", library->error());
        return library;
    });
    return load;
}

}  // namespace

std::shared_ptr<const CurlLibrary> CurlLibrary::load(const std::string& fileName) {
    std::shared_ptr<CurlLibrary> library(new CurlLibrary());
    // Never closed: curl and its TLS library keep process-wide state until exit.
    void* handle = ::dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror() clears its text when read, so it is called once and the result kept.
        const char* reason = ::dlerror();
        library->m_error = fileName + " cannot be loaded: " + (reason != nullptr ? reason : "unknown reason");
        return library;
    }
    Functions& f = library->m_functions;
    std::string missing;
    lookUp(handle, "curl_global_init", f.globalInit, missing);
    lookUp(handle, "curl_easy_init", f.easyInit, missing);
    lookUp(handle, "curl_easy_cleanup", f.easyCleanup, missing);
    lookUp(handle, "curl_easy_setopt", f.easySetopt, missing);
    lookUp(handle, "curl_easy_getinfo", f.easyGetinfo, missing);
    lookUp(handle, "curl_easy_strerror", f.easyStrerror, missing);
    lookUp(handle, "curl_multi_init", f.multiInit, missing);
    lookUp(handle, "curl_multi_cleanup", f.multiCleanup, missing);
    lookUp(handle, "curl_multi_add_handle", f.multiAddHandle, missing);
    lookUp(handle, "curl_multi_remove_handle", f.multiRemoveHandle, missing);
    lookUp(handle, "curl_multi_perform", f.multiPerform, missing);
    lookUp(handle, "curl_multi_poll", f.multiPoll, missing);
    lookUp(handle, "curl_multi_wakeup", f.multiWakeup, missing);
    lookUp(handle, "curl_multi_info_read", f.multiInfoRead, missing);
    lookUp(handle, "curl_slist_append", f.slistAppend, missing);
    lookUp(handle, "curl_slist_free_all", f.slistFreeAll, missing);
    if (!missing.empty()) {
        library->m_error = fileName + " cannot be used: " + missing;
        // Empties a partly filled table, so either all entry points are set or none.
        library->m_functions = {};
    }
    return library;
}

// GnuTLS looks at this variable as it is loaded, so setting it later has no effect. The final 0
// keeps a value already in the environment.
void CurlLibrary::prepareProcess() { ::setenv("GNUTLS_NO_IMPLICIT_INIT", "1", 0); }

void CurlLibrary::loadInBackground() { processLoad().begin(); }

std::shared_ptr<const CurlLibrary> CurlLibrary::shared() { return processLoad().library(); }

}  // namespace platform
