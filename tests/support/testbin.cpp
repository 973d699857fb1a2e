#include "support/testbin.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace tx::test {

namespace {
std::wstring Widen(const std::string& s) { return std::wstring(s.begin(), s.end()); }

const wchar_t kVorsilbe[] = L"tx_";

// The folders TempDir made in this program.
struct Gemacht {
    std::mutex m;
    std::vector<std::filesystem::path> ordner;
};
Gemacht& GemachteOrdner() {
    static Gemacht* g = new Gemacht;  // never freed: tests may still make folders from late destructors
    return *g;
}

// Removes a folder with what it holds, each entry once: what cannot be removed (held open, or a socket
// a running browser keeps in its profile, which the library's remove_all retries forever under Wine)
// stays. Links are removed, never followed.
void Entfernen(const std::filesystem::path& p, int tiefe = 0) {
    namespace fs = std::filesystem;
    std::error_code f;
    const fs::file_status status = fs::symlink_status(p, f);
    if (f) return;
    if (fs::is_directory(status) && tiefe < 64) {
        std::vector<fs::path> inhalt;
        for (fs::directory_iterator it(p, f), ende; !f && it != ende; it.increment(f)) inhalt.push_back(it->path());
        for (const fs::path& k : inhalt) Entfernen(k, tiefe + 1);
    }
    fs::remove(p, f);
}
}  // namespace

std::wstring BinDir() {
    std::wstring dir = Widen(TX_BIN_DIR);
#ifdef _WIN32
    for (auto& c : dir) {
        if (c == L'/') c = L'\\';
    }
    return L"Z:" + dir;
#else
    return dir;
#endif
}

std::wstring TempDir(const std::wstring& name) {
    static std::atomic<int> counter{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::filesystem::path p = std::filesystem::temp_directory_path() /
                              (kVorsilbe + name + L"_" + std::to_wstring(stamp) + L"_" + std::to_wstring(counter++));
    std::filesystem::create_directories(p);
    Gemacht& g = GemachteOrdner();
    std::lock_guard<std::mutex> sperre(g.m);
    g.ordner.push_back(p);
    return p.wstring();
}

void TempOrdnerEntfernen() {
    Gemacht& g = GemachteOrdner();
    std::vector<std::filesystem::path> ordner;
    {
        std::lock_guard<std::mutex> sperre(g.m);
        ordner.swap(g.ordner);
    }
    for (const auto& p : ordner) Entfernen(p);
}

void AlteTempOrdnerEntfernen(std::chrono::hours alter) {
    namespace fs = std::filesystem;
    std::error_code f;
    const fs::path temp = fs::temp_directory_path(f);
    if (f) return;
    const auto grenze = fs::file_time_type::clock::now() - alter;
    for (fs::directory_iterator it(temp, fs::directory_options::skip_permission_denied, f), ende; !f && it != ende;
         it.increment(f)) {
        std::error_code e;
        if (!it->is_directory(e) || e) continue;
        if (it->path().filename().wstring().rfind(kVorsilbe, 0) != 0) continue;
        const auto zeit = it->last_write_time(e);
        if (e || zeit > grenze) continue;
        Entfernen(it->path());
    }
}

}  // namespace tx::test
