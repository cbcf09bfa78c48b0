/*
 * Opens a shared library by name and finds one symbol in it, turning the dynamic linker's failures
 * into text. The load method calls open, which asks the linker first and only then walks the
 * executable's own search folders; the result carries either an entry address or an error.
 */
#include "platform/core/ModuleLoader.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

namespace {

// dlerror hands over the latest failure and clears it, so this must run right after the failed
// call.
std::string lastLoadError() {
    const char* reason = ::dlerror();
    return reason != nullptr ? reason : "unknown reason";
}

// The folders the loader searches for the executable's own libraries, its run path first.
std::vector<std::string> executableSearchFolders() {
    void* self = ::dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size{};
    if (self == nullptr || ::dlinfo(self, RTLD_DI_SERINFOSIZE, &size) != 0) return {};
    std::unique_ptr<Dl_serinfo, decltype(&std::free)> info(static_cast<Dl_serinfo*>(std::malloc(size.dls_size)), &std::free);
    // The second size call fills in the header of the new buffer, which the linker needs before it
    // writes the folder list there.
    if (!info || ::dlinfo(self, RTLD_DI_SERINFOSIZE, info.get()) != 0 || ::dlinfo(self, RTLD_DI_SERINFO, info.get()) != 0) return {};
    std::vector<std::string> folders;
    for (unsigned int i = 0; i < info->dls_cnt; ++i) folders.emplace_back(info->dls_serpath[i].dls_name);
    return folders;
}

void* open(const std::string& fileName, std::string& error) {
    if (void* handle = ::dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
    error = lastLoadError();
    // A name with a slash is a path already, which the linker does not search for.
    if (fileName.find('/') != std::string::npos) return nullptr;
    // A sanitizer's runtime calls dlopen for us from its own library, whose run path is not the
    // executable's: look in the executable's folders ourselves.
    for (const std::string& folder : executableSearchFolders()) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / fileName;
        std::error_code ignored;
        if (!std::filesystem::exists(candidate, ignored)) continue;
        if (void* handle = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
        // The first folder that has the file decides: its error replaces the earlier one and later
        // folders are not tried.
        error = lastLoadError();
        return nullptr;
    }
    return nullptr;
}

}  // namespace

ModuleLoader ModuleLoader::load(const std::string& fileName, const char* entryName) {
    ModuleLoader module;
    std::string reason;
    void* handle = open(fileName, reason);
    if (handle == nullptr) {
        module.m_error = fileName + " cannot be loaded: " + reason;
        return module;
    }
    module.m_entry = ::dlsym(handle, entryName);
    if (module.m_entry == nullptr) module.m_error = fileName + " has no entry " + entryName;
    return module;
}

}  // namespace platform
