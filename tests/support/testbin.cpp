#include "support/testbin.h"

#include <atomic>
#include <chrono>
#include <filesystem>

namespace tx::test {

namespace {
std::wstring Widen(const std::string& s) { return std::wstring(s.begin(), s.end()); }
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
                              (L"tx_" + name + L"_" + std::to_wstring(stamp) + L"_" + std::to_wstring(counter++));
    std::filesystem::create_directories(p);
    return p.wstring();
}

}  // namespace tx::test
