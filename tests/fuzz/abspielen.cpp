// The main of a fuzz target built without libFuzzer (every build but the fuzz build): runs the target over
// the files named on the command line, and over every file of a folder named there, as libFuzzer does
// with files. So the targets are built, and can be tried on a finding, with the normal tests.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t laenge);

namespace {

void Abspielen(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    int anzahl = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path pfad = argv[i];
        std::error_code fehler;
        if (std::filesystem::is_directory(pfad, fehler)) {
            std::vector<std::filesystem::path> dateien;
            for (const auto& e : std::filesystem::directory_iterator(pfad, fehler))
                if (e.is_regular_file(fehler)) dateien.push_back(e.path());
            for (const auto& d : dateien) Abspielen(d), ++anzahl;
        } else if (std::filesystem::is_regular_file(pfad, fehler)) {
            Abspielen(pfad);
            ++anzahl;
        } else {
            std::fprintf(stderr, "%s: not found\n", argv[i]);
            return 2;
        }
    }
    std::printf("%d inputs run\n", anzahl);
    return 0;
}
