#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace platform {

// libcurl, found at run time instead of linked: the library and everything it pulls in (TLS,
// Kerberos, LDAP, SSH...) cost a start more than a tenth of its time before main, and nothing
// needs it before the first request. The process loads it on a thread of its own once the window
// is drawn; curl's header stays the source of its types and constants.
class CurlLibrary {
public:
    // The entry points the transport uses, typed after curl's own declarations.
    struct Functions {
        decltype(&curl_global_init) globalInit = nullptr;
        decltype(&curl_easy_init) easyInit = nullptr;
        decltype(&curl_easy_cleanup) easyCleanup = nullptr;
        decltype(&curl_easy_setopt) easySetopt = nullptr;
        decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
        decltype(&curl_easy_strerror) easyStrerror = nullptr;
        decltype(&curl_multi_init) multiInit = nullptr;
        decltype(&curl_multi_cleanup) multiCleanup = nullptr;
        decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
        decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
        decltype(&curl_multi_perform) multiPerform = nullptr;
        decltype(&curl_multi_poll) multiPoll = nullptr;
        decltype(&curl_multi_wakeup) multiWakeup = nullptr;
        decltype(&curl_multi_info_read) multiInfoRead = nullptr;
        decltype(&curl_slist_append) slistAppend = nullptr;
        decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    };

    // The file name the development package links against.
    static constexpr const char* kFileName = "libcurl.so.4";

    // Loads the library of that file name, as the dynamic loader finds it. When it cannot be
    // loaded, or lacks an entry point, the result is not loaded and its error says why.
    static std::shared_ptr<const CurlLibrary> load(const std::string& fileName);

    // Called first in main, before any thread starts, as it sets the environment. The
    // distribution's libcurl pulls in GnuTLS too (for LDAP and RTMP, which the transport turns
    // off; its TLS is OpenSSL's), and GnuTLS sets itself up as it loads unless told not to:
    // about 0.7 MiB of the process stays resident for nothing. Its users call its
    // initialisation themselves, as its interface asks. A value already set is kept.
    static void prepareProcess();
    // The process's libcurl: starts loading it on a thread of its own; later calls do nothing.
    static void loadInBackground();
    // The process's libcurl once loaded, waiting for the load begun above (or beginning it). A
    // failed load is logged once.
    static std::shared_ptr<const CurlLibrary> shared();

    bool isLoaded() const { return m_error.empty(); }
    const std::string& error() const { return m_error; }
    // Set only when loaded.
    const Functions& functions() const { return m_functions; }

private:
    CurlLibrary() = default;

    Functions m_functions;
    std::string m_error;
};

}  // namespace platform
