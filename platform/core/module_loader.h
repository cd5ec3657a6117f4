#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

// Loading of the outside modules (shared libraries beside the program). A module is opened by its
// absolute path only, never through a search path or the current directory, and its entry points
// are looked up by name. Nothing is ever called through a null pointer: a missing module or entry
// point is a result the caller reports.
namespace platform {

// File name of a module in the program directory: "zubra98" gives "libzubra98.so".
std::string moduleFileName(std::string_view name);

class Module {
public:
    ~Module();
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    // The entry point of that name, or null when the module does not export it.
    void* entryPoint(const char* name) const;

    template <typename Function> Function* entryPointAs(const char* name) const {
        return reinterpret_cast<Function*>(entryPoint(name));
    }

    const std::filesystem::path& path() const { return path_; }

private:
    friend struct ModuleLoad;
    Module(void* handle, std::filesystem::path path);

    void* handle_;
    std::filesystem::path path_;
};

// Why a module was not loaded: no file under its name; a file there that is no whole shared
// library for this machine, or that the system's loader refused; a path or name the loader does
// not take.
enum class ModuleFailure { None, Missing, Damaged, Refused };

// The outcome of loading a module: the module, or what failed and a message naming it. For a
// damaged module the message is the file's path and the reason.
struct ModuleLoad {
    std::unique_ptr<Module> module;
    ModuleFailure failure = ModuleFailure::None;
    std::string error;

    bool ok() const { return module != nullptr; }
    bool damaged() const { return failure == ModuleFailure::Damaged; }

    // Opens the library at `path`, which must be absolute. Before the system's loader maps it,
    // the file is looked at: a shared library of this build's word size, byte order and processor
    // whose header, program headers and the ranges of the file they name all lie inside it. A
    // library cut short would otherwise end the process when the loader touches its missing part.
    static ModuleLoad open(const std::filesystem::path& path);
};

// Opens the module `name` ("zubra98") from `directory` (the program directory when empty).
// A name holding "/" or starting with "." is refused.
ModuleLoad loadModule(std::string_view name, const std::filesystem::path& directory = {});

// The support hotline named at the end of the outside modules' error boxes: the key "Hotline" of
// section "Support" in "kalventorianum.ini" of the per-user directory; empty by default.
std::string supportHotline();

} // namespace platform
