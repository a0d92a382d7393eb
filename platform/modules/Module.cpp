#include "platform/modules/Module.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <mutex>
#include <utility>
#include <fstream>
#include <string_view>
#include <vector>

namespace platform {

struct Module {
    Module(void* h, std::filesystem::path f, bool throughDescriptor = false)
        : handle(h), file(std::move(f)), mappedThroughDescriptor(throughDescriptor) {}
    void* handle = nullptr;
    std::filesystem::path file;
    bool mappedThroughDescriptor = false;
};

namespace {

std::string& lastError() {
    thread_local std::string error;
    return error;
}

// The files of the modules mapped through a descriptor: the loader knows them only by the
// descriptor's name, which names another file (or none) once the descriptor is closed, and
// it takes a name it knows for the object it knows it by, without opening anything.
struct MappedFile {
    std::filesystem::path file;
    int count = 0;  // the handles of ours; 0: the object stays mapped for another reason
    dev_t device = 0;
    ino_t inode = 0;
};

struct MappedFiles {
    std::mutex lock;
    std::map<const void*, MappedFile> files;  // by link map
};

MappedFiles& mappedFiles() {
    static MappedFiles mapped;
    return mapped;
}

link_map* linkMapOf(void* handle) {
    link_map* map = nullptr;
    return dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 ? map : nullptr;
}

void rememberFile(void* handle, const std::filesystem::path& file, const struct stat& judged) {
    MappedFiles& mapped = mappedFiles();
    const std::lock_guard guard(mapped.lock);
    MappedFile& entry = mapped.files[linkMapOf(handle)];
    if (entry.count++ == 0) entry = {file, 1, judged.st_dev, judged.st_ino};
}

bool stillMapped(ElfW(Addr) base) {
    struct Search {
        ElfW(Addr) base;
        bool found = false;
    } search{base};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_addr == s->base) s->found = true;
            return s->found ? 1 : 0;
        },
        &search);
    return search.found;
}

// After the handle was closed: an object still mapped keeps its entry, as the loader keeps
// its names.
void forgetFile(const void* map, ElfW(Addr) base) {
    MappedFiles& mapped = mappedFiles();
    const std::lock_guard guard(mapped.lock);
    const auto found = mapped.files.find(map);
    if (found == mapped.files.end() || --found->second.count > 0) return;
    if (!stillMapped(base)) mapped.files.erase(found);
}

Module* mappedModule(void* handle, const std::filesystem::path& file, const struct stat& judged) {
    rememberFile(handle, file, judged);
    return new Module{handle, file, true};
}

std::optional<MappedFile> entryOfLinkMap(const void* map) {
    MappedFiles& mapped = mappedFiles();
    const std::lock_guard guard(mapped.lock);
    const auto found = mapped.files.find(map);
    if (found == mapped.files.end()) return std::nullopt;
    return found->second;
}

std::optional<std::filesystem::path> fileOfLinkMap(const void* map) {
    const auto entry = entryOfLinkMap(map);
    return entry ? std::optional(entry->file) : std::nullopt;
}

std::optional<ModulVerweigert>& lastRefusal() {
    thread_local std::optional<ModulVerweigert> refusal;
    return refusal;
}

void* openLibrary(const std::filesystem::path& file) {
    dlerror();
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}

// Whether the loader's answer to `name` is the file judged: one it mapped now from the
// descriptor, or one mapped before from the same file.
bool mapsJudgedFile(void* handle, const std::string& name, const struct stat& judged) {
    const link_map* map = linkMapOf(handle);
    if (!map) return false;
    if (const auto entry = entryOfLinkMap(map)) return entry->device == judged.st_dev && entry->inode == judged.st_ino;
    if (map->l_name && name == map->l_name) return true;
    struct stat named;
    return map->l_name && std::string_view(map->l_name).rfind("/proc/self/fd/", 0) != 0 &&
           ::stat(map->l_name, &named) == 0 && named.st_dev == judged.st_dev && named.st_ino == judged.st_ino;
}

// Maps the file judged as code through the very descriptor that was judged. The loader
// answers the name of a descriptor closed since with the module mapped through it, which
// may stay mapped for good: each load takes a number above the last one (from the start
// again at the table's end), and a name that still answers with another module is passed
// over; what answered runs already.
void* openJudged(const CodeDatei& code, struct stat& judged) {
    if (fstat(code.fd(), &judged) != 0) return nullptr;
    constexpr int kVersuche = 4096;  // not a text id
    static std::mutex lock;
    static int next = 0;
    const std::lock_guard guard(lock);
    void* handle = nullptr;
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        const int fd = fcntl(code.fd(), F_DUPFD_CLOEXEC, next);
        if (fd < 0 && next > 0) {
            next = 0;
            continue;
        }
        if (fd < 0) break;
        next = fd + 1;
        const std::string name = "/proc/self/fd/" + std::to_string(fd);
        handle = openLibrary(name);
        const bool getroffen = !handle || mapsJudgedFile(handle, name, judged);
        close(fd);
        if (getroffen) break;
        dlclose(handle);
        handle = nullptr;
    }
    return handle;
}

// A module in a folder: judged as code, then mapped. Fehlt: nothing there to load.
struct FolderLoad {
    void* handle = nullptr;
    CodeUrteil urteil = CodeUrteil::Fehlt;
    struct stat judged {};
};

FolderLoad loadFromFolder(const std::filesystem::path& file) {
    const CodeDatei code = CodeDatei::Oeffne(file);
    FolderLoad load{nullptr, code.urteil()};
    switch (code.urteil()) {
        case CodeUrteil::Gut: {
            load.handle = openJudged(code, load.judged);
            const char* why = load.handle ? nullptr : dlerror();
            if (!load.handle) lastError() = file.string() + ": " + (why ? why : "cannot be loaded");
            break;
        }
        case CodeUrteil::Fehlt:
            lastError() = file.string() + ": cannot be opened";
            break;
        case CodeUrteil::KeineDatei:
            lastError() = file.string() + ": not a regular file";
            break;
        case CodeUrteil::FremderBesitzer:
        case CodeUrteil::FremdBeschreibbar:
            lastError() = file.string() + ": not loaded, user " + std::to_string(code.besitzer()) +
                          " put it there or others may change it";
            lastRefusal() = ModulVerweigert{file, code.urteil(), code.besitzer()};
            break;
    }
    return load;
}

// The file the loader actually mapped: a bare name may have been found on its search path.
std::filesystem::path loadedFile(void* handle, const std::filesystem::path& requested) {
    link_map* map = nullptr;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name && *map->l_name)
        return map->l_name;
    return requested;
}

// dlsym on a handle also searches the libraries the module depends on; an entry point
// counts only when it lies in the module itself.
void* ownSymbol(ModuleHandle module, const char* name) {
    if (!module || !name) return nullptr;
    void* symbol = dlsym(module->handle, name);
    if (!symbol) return nullptr;
    link_map* own = nullptr;
    link_map* found = nullptr;
    Dl_info info{};
    if (dlinfo(module->handle, RTLD_DI_LINKMAP, &own) != 0 ||
        !dladdr1(symbol, &info, reinterpret_cast<void**>(&found), RTLD_DL_LINKMAP))
        return nullptr;
    return own == found ? symbol : nullptr;
}

}  // namespace

ModuleHandle loadModule(const std::filesystem::path& file) {
    lastRefusal().reset();
    if (file.empty()) {
        lastError() = "empty file name";
        return nullptr;
    }
    // Like the Windows loader, a bare file name is looked for in the program folder first,
    // then beside the program's own libraries. The second is looked up here rather than left
    // to the loader's search path, which follows the object that calls dlopen: an
    // interceptor in between (a sanitizer's) would hide this library's run path. What lies
    // there and is refused is not looked for further: another user's module in the program
    // folder does not make the program take one of the same name elsewhere.
    if (!file.has_parent_path()) {
        const auto ownFolder =
            moduleFileOfAddress(reinterpret_cast<const void*>(&loadModule)).parent_path();
        for (const auto& folder : {programDir(), ownFolder}) {
            if (folder.empty()) continue;
            const FolderLoad load = loadFromFolder(folder / file);
            if (load.handle) return mappedModule(load.handle, folder / file, load.judged);
            if (load.urteil != CodeUrteil::Fehlt && load.urteil != CodeUrteil::KeineDatei) return nullptr;
        }
        void* handle = openLibrary(file);
        if (!handle) {
            const char* why = dlerror();
            lastError() = why ? why : "unknown error";
            return nullptr;
        }
        return new Module{handle, loadedFile(handle, file)};
    }
    // What is not a regular file is not handed to the loader: another user of a shared
    // program folder may put a FIFO in a module's place, and the loader's open would wait
    // on it for ever.
    const FolderLoad load = loadFromFolder(file);
    return load.handle ? mappedModule(load.handle, file, load.judged) : nullptr;
}

void freeModule(ModuleHandle module) {
    if (!module) return;
    const link_map* map = module->mappedThroughDescriptor ? linkMapOf(module->handle) : nullptr;
    const ElfW(Addr) base = map ? map->l_addr : 0;
    dlclose(module->handle);
    if (map) forgetFile(map, base);
    delete module;
}

std::string lastModuleError() {
    return lastError();
}

std::optional<ModulVerweigert> lastModuleRefusal() {
    return lastRefusal();
}

std::filesystem::path moduleFile(ModuleHandle module) {
    return module ? module->file : std::filesystem::path();
}

void* getProcByOrdinal(ModuleHandle module, int ordinal) {
    using Entry = void* (*)(int);
    auto entry = reinterpret_cast<Entry>(ownSymbol(module, "varm_ordinal_entry"));
    return entry ? entry(ordinal) : nullptr;
}

void* getProcByName(ModuleHandle module, const char* name) {
    return ownSymbol(module, name);
}

namespace {

// Reads what is asked of the file; false when it lies (partly) outside the file.
class FileReader {
  public:
    explicit FileReader(const std::filesystem::path& file) : in_(file, std::ios::binary) {
        if (in_) {
            in_.seekg(0, std::ios::end);
            size_ = static_cast<uint64_t>(in_.tellg());
        }
    }
    bool ok() const { return static_cast<bool>(in_); }
    bool fits(uint64_t offset, uint64_t count) const {
        return offset <= size_ && size_ - offset >= count;
    }
    bool read(uint64_t offset, void* out, uint64_t count) {
        if (!fits(offset, count)) return false;
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(static_cast<char*>(out), static_cast<std::streamsize>(count));
        return static_cast<bool>(in_);
    }

  private:
    std::ifstream in_;
    uint64_t size_ = 0;
};

bool readSection(FileReader& file, const Elf64_Ehdr& header, uint64_t index, Elf64_Shdr& out) {
    const uint64_t step = index * sizeof(Elf64_Shdr);
    if (header.e_shoff > UINT64_MAX - step) return false;
    return file.read(header.e_shoff + step, &out, sizeof out);
}

// The ".varm_version" section of a 64-bit little-endian ELF file; only the headers and
// the section names are read, nothing of the file is run.
std::optional<FileVersion> versionFromElf(FileReader& file) {
    Elf64_Ehdr header;
    if (!file.read(0, &header, sizeof header)) return std::nullopt;
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
        header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shoff == 0)
        return std::nullopt;
    Elf64_Shdr names;
    if (header.e_shstrndx >= header.e_shnum || !readSection(file, header, header.e_shstrndx, names))
        return std::nullopt;
    if (!file.fits(names.sh_offset, names.sh_size)) return std::nullopt;
    std::string nameTable(names.sh_size, '\0');
    if (!file.read(names.sh_offset, nameTable.data(), names.sh_size)) return std::nullopt;
    for (uint64_t i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr section;
        if (!readSection(file, header, i, section) || section.sh_name >= nameTable.size()) continue;
        if (std::string_view(nameTable.c_str() + section.sh_name) != ".varm_version") continue;
        unsigned char p[8];
        if (section.sh_type != SHT_PROGBITS || section.sh_size < sizeof p ||
            !file.read(section.sh_offset, p, sizeof p))
            return std::nullopt;
        auto word = [&p](int k) { return static_cast<uint16_t>(p[2 * k] | (p[2 * k + 1] << 8)); };
        return FileVersion{word(0), word(1), word(2), word(3)};
    }
    return std::nullopt;
}

}  // namespace

std::optional<FileVersion> readFileVersion(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    FileReader reader(file);
    if (!reader.ok()) return std::nullopt;
    return versionFromElf(reader);
}

std::filesystem::path moduleFileOfAddress(const void* address) {
    Dl_info info{};
    link_map* map = nullptr;
    if (!dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) || !info.dli_fname) return {};
    const std::filesystem::path name = fileOfLinkMap(map).value_or(std::filesystem::path(info.dli_fname));
    std::error_code ec;
    auto path = std::filesystem::canonical(name, ec);
    return ec ? name : path;
}

std::filesystem::path programDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Never the working folder: another user may write that one.
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace platform
