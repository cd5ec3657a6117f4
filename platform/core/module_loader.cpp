#include "platform/core/module_loader.h"

#include "platform/core/directories.h"
#include "platform/core/profile.h"

#include <dlfcn.h>

namespace platform {

std::string moduleFileName(std::string_view name) {
    return "lib" + std::string(name) + ".so";
}

Module::Module(void* handle, std::filesystem::path path) : handle_(handle), path_(std::move(path)) {}

Module::~Module() {
    dlclose(handle_);
}

void* Module::entryPoint(const char* name) const {
    if (name == nullptr) {
        return nullptr;
    }
    return dlsym(handle_, name);
}

ModuleLoad ModuleLoad::open(const std::filesystem::path& path) {
    ModuleLoad result;
    if (!path.is_absolute()) {
        result.error = "Das Modul " + path.string() + " wird nur mit vollständigem Pfad geladen.";
        return result;
    }
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(path, fehler)) {
        result.error = "Das Modul " + path.string() + " wurde nicht gefunden.";
        return result;
    }
    dlerror();
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* grund = dlerror();
        result.error = "Das Modul " + path.string() + " kann nicht geladen werden" +
                       (grund != nullptr ? std::string(": ") + grund : std::string("."));
        return result;
    }
    result.module.reset(new Module(handle, path));
    return result;
}

ModuleLoad loadModule(std::string_view name, const std::filesystem::path& directory) {
    if (name.empty() || name.find('/') != std::string_view::npos || name.front() == '.') {
        ModuleLoad refused;
        refused.error = "Ungültiger Modulname: " + std::string(name);
        return refused;
    }
    const std::filesystem::path folder = directory.empty() ? programDirectory() : directory;
    return ModuleLoad::open(std::filesystem::absolute(folder) / moduleFileName(name));
}

std::string supportHotline() {
    const std::optional<std::filesystem::path> dir = userDirectory();
    return dir ? getPrivateProfileString("Support", "Hotline", "", 256, *dir / "kalventorianum.ini")
               : std::string();
}

} // namespace platform
