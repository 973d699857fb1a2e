#include "common/textdatei.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <thread>

#include "common/cp1252.h"
#include "common/utf8.h"

namespace tx::common {

namespace fs = std::filesystem;

fs::path DateiPfad(const std::wstring& pfad) {
#ifdef _WIN32
    return fs::path(pfad);
#else
    return fs::path(Utf8Kodieren(pfad));
#endif
}

bool DateiZumLesenOeffnen(const std::wstring& pfad, std::ifstream& datei) {
    if (pfad.empty()) return false;
    const fs::path dateiPfad = DateiPfad(pfad);
    std::error_code fehler;
    if (fs::is_directory(dateiPfad, fehler)) return false;
    datei.open(dateiPfad, std::ios::binary);
    return static_cast<bool>(datei);
}

std::optional<std::string> DateiBytesLesen(const std::wstring& pfad) {
    std::ifstream datei;
    if (!DateiZumLesenOeffnen(pfad, datei)) return std::nullopt;
    const fs::path dateiPfad = DateiPfad(pfad);
    std::error_code fehler;
    std::string bytes;
    // The size the file has now, read in one piece; whatever it grew by in
    // the meantime follows in chunks.
    const uintmax_t groesse = fs::file_size(dateiPfad, fehler);
    if (!fehler && groesse > 0 && groesse < (uintmax_t{1} << 31)) {
        bytes.resize(static_cast<size_t>(groesse));
        datei.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<size_t>(datei.gcount()));
    }
    char puffer[65536];
    while (datei) {
        datei.read(puffer, sizeof puffer);
        bytes.append(puffer, static_cast<size_t>(datei.gcount()));
    }
    if (datei.bad()) return std::nullopt;
    return bytes;
}

namespace {

// The byte-order marks the readers honour: UTF-8, UTF-16 little-endian, UTF-16 big-endian.
bool BeginntMitMarke(std::string_view bytes) {
    return bytes.substr(0, 3) == "\xEF\xBB\xBF" || bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF";
}

std::wstring Utf16Dekodieren(std::string_view bytes, bool bigEndian) {
    std::wstring text;
    text.reserve(bytes.size() / 2);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        text.push_back(static_cast<wchar_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
    }
    return text;
}

}  // namespace

std::wstring TextDekodieren(std::string_view bytes) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return Utf8Dekodieren(bytes.substr(3));
    if (bytes.substr(0, 2) == "\xFF\xFE") return Utf16Dekodieren(bytes.substr(2), false);
    if (bytes.substr(0, 2) == "\xFE\xFF") return Utf16Dekodieren(bytes.substr(2), true);
    return Cp1252Decode(bytes);
}

std::vector<std::wstring> ZeilenTeilen(std::wstring_view text) {
    std::vector<std::wstring> zeilen;
    size_t anfang = 0;
    size_t i = 0;
    while (i < text.size()) {
        const wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') {
            zeilen.emplace_back(text.substr(anfang, i - anfang));
            if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
            anfang = ++i;
        } else {
            ++i;
        }
    }
    if (anfang < text.size()) zeilen.emplace_back(text.substr(anfang));
    return zeilen;
}

std::wstring ZeilenVerbinden(const std::vector<std::wstring>& zeilen) {
    std::wstring text;
    for (const auto& zeile : zeilen) {
        text += zeile;
        text += L"\r\n";
    }
    return text;
}

std::optional<std::wstring> TextDateiLesen(const std::wstring& pfad) {
    // ANSI files, by far the most common, are decoded piece by piece as they
    // are read, so a long macro's bytes are never held whole next to its text.
    std::ifstream datei;
    if (!DateiZumLesenOeffnen(pfad, datei)) return std::nullopt;
    const fs::path dateiPfad = DateiPfad(pfad);
    std::error_code fehler;
    constexpr size_t kStueck = 65536;
    const std::unique_ptr<char[]> puffer(new char[kStueck]);
    datei.read(puffer.get(), kStueck);
    std::string_view stueck(puffer.get(), static_cast<size_t>(datei.gcount()));
    if (BeginntMitMarke(stueck)) {
        std::string bytes(stueck);
        while (datei) {
            datei.read(puffer.get(), kStueck);
            bytes.append(puffer.get(), static_cast<size_t>(datei.gcount()));
        }
        if (datei.bad()) return std::nullopt;
        return TextDekodieren(bytes);
    }
    std::wstring text;
    const uintmax_t groesse = fs::file_size(dateiPfad, fehler);
    if (!fehler && groesse < (uintmax_t{1} << 31)) text.reserve(static_cast<size_t>(groesse));
    Cp1252DecodeAppend(stueck, text);
    while (datei) {
        datei.read(puffer.get(), kStueck);
        Cp1252DecodeAppend(std::string_view(puffer.get(), static_cast<size_t>(datei.gcount())), text);
    }
    if (datei.bad()) return std::nullopt;
    return text;
}

std::optional<std::vector<std::wstring>> TextDateiZeilenLesen(const std::wstring& pfad) {
    // Line by line as the pieces are decoded: the whole text is never held beside its lines.
    // Room for a line per 32 bytes: macro lines are longer, so the list is seldom moved while it
    // grows, and room that stays unused is never touched.
    std::vector<std::wstring> zeilen;
    std::error_code fehler;
    const uintmax_t groesse = fs::file_size(DateiPfad(pfad), fehler);
    if (!fehler && groesse < (uintmax_t{1} << 31)) zeilen.reserve(static_cast<size_t>(groesse / 32));
    const bool gelesen = TextDateiZeilenDurchlaufen(pfad, [&](std::wstring_view zeile) {
        zeilen.emplace_back(zeile);
        return true;
    });
    if (!gelesen) return std::nullopt;
    return zeilen;
}

bool TextDateiZeilenDurchlaufen(const std::wstring& pfad, const std::function<bool(std::wstring_view)>& f,
                                size_t stueck) {
    std::ifstream datei;
    if (stueck == 0 || !DateiZumLesenOeffnen(pfad, datei)) return false;
    std::string bytes(std::max<size_t>(stueck, 3), '\0');
    datei.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(datei.gcount()));
    if (BeginntMitMarke(bytes)) {
        // Marked files are rare: they are read whole.
        std::string alles = bytes;
        while (datei) {
            datei.read(bytes.data(), static_cast<std::streamsize>(stueck));
            alles.append(bytes.data(), static_cast<size_t>(datei.gcount()));
        }
        if (datei.bad()) return false;
        for (const std::wstring& zeile : ZeilenTeilen(TextDekodieren(alles)))
            if (!f(zeile)) break;
        return true;
    }

    std::wstring text;        // the characters of the piece just read
    std::wstring angefangen;  // a line begun in an earlier piece
    bool crZuletzt = false;   // the previous piece ended with CR: an LF right after it belongs to it
    for (;;) {
        text.clear();
        Cp1252DecodeAppend(bytes, text);
        size_t i = 0;
        if (crZuletzt && !text.empty() && text[0] == L'\n') i = 1;
        if (!text.empty()) crZuletzt = false;
        size_t zeilenAnfang = i;
        for (; i < text.size(); ++i) {
            const wchar_t c = text[i];
            if (c != L'\r' && c != L'\n') continue;
            const std::wstring_view stueckZeile(text.data() + zeilenAnfang, i - zeilenAnfang);
            bool weiter;
            if (angefangen.empty()) {
                weiter = f(stueckZeile);
            } else {
                angefangen.append(stueckZeile);
                weiter = f(angefangen);
                angefangen.clear();
            }
            if (!weiter) return true;
            if (c == L'\r') {
                if (i + 1 < text.size()) {
                    if (text[i + 1] == L'\n') ++i;
                } else {
                    crZuletzt = true;
                }
            }
            zeilenAnfang = i + 1;
        }
        if (zeilenAnfang < text.size()) angefangen.append(text, zeilenAnfang, text.npos);
        if (!datei) break;
        bytes.resize(stueck);
        datei.read(bytes.data(), static_cast<std::streamsize>(stueck));
        bytes.resize(static_cast<size_t>(datei.gcount()));
        if (bytes.empty() && !datei) break;
    }
    if (datei.bad()) return false;
    if (!angefangen.empty()) f(angefangen);
    return true;
}

Ersetzung DateiBytesErsetzen(const std::wstring& pfad, std::string_view bytes,
                             const std::function<bool(const std::wstring& temp)>& pruefen) {
    if (pfad.empty()) return {Ersetzung::Anlegen, 0};
    static std::atomic<unsigned> zaehler{0};
    // Unique among the writers of this process and, through the clock, among processes.
    const std::wstring tempText = pfad + L".~tmp" +
                                  std::to_wstring(std::chrono::steady_clock::now().time_since_epoch().count()) + L"_" +
                                  std::to_wstring(++zaehler);
    const fs::path ziel = DateiPfad(pfad);
    const fs::path temp = DateiPfad(tempText);
    const auto wegwerfen = [&] {
        std::error_code ignoriert;
        fs::remove(temp, ignoriert);
    };
    {
        errno = 0;
        std::ofstream datei(temp, std::ios::binary | std::ios::trunc);
        if (!datei) return {Ersetzung::Anlegen, errno};
        datei.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        datei.flush();
        if (!datei) {
            const int fehler = errno;
            datei.close();
            wegwerfen();
            return {Ersetzung::Schreiben, fehler};
        }
    }
    if (pruefen && !pruefen(tempText)) {
        wegwerfen();
        return {Ersetzung::Pruefung, 0};
    }
    // Another program that reads the file just now (a virus scanner, a backup, a viewer that polls it)
    // can hold it open so that it cannot be replaced for a moment: try again for up to a second before
    // the write counts as failed.
    std::error_code fehler;
    for (int versuch = 0; versuch < 40; ++versuch) {
        if (versuch > 0) std::this_thread::sleep_for(std::chrono::milliseconds(25));
        fehler.clear();
        fs::rename(temp, ziel, fehler);
        if (!fehler) break;
    }
    if (fehler) {
        wegwerfen();
        return {Ersetzung::Ersetzen, fehler.value()};
    }
    return {};
}

namespace {

bool Utf8MitMarkeSchreiben(const std::wstring& pfad, std::wstring_view text) {
    return static_cast<bool>(DateiBytesErsetzen(pfad, "\xEF\xBB\xBF" + Utf8Kodieren(text)));
}

}  // namespace

bool AnsiDateiSchreiben(const std::wstring& pfad, std::wstring_view text) {
    std::string bytes = Cp1252Encode(text);
    // A text that begins with "ÿþ", "þÿ" or "ï»¿" would be read back as a byte-order mark and what
    // follows it.
    if (BeginntMitMarke(bytes)) return Utf8MitMarkeSchreiben(pfad, text);
    return static_cast<bool>(DateiBytesErsetzen(pfad, bytes));
}

bool IstAnsiText(std::wstring_view text) {
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return Cp1252Byte(c) >= 0; });
}

bool TextDateiSchreiben(const std::wstring& pfad, std::wstring_view text) {
    if (IstAnsiText(text)) return AnsiDateiSchreiben(pfad, text);
    return Utf8MitMarkeSchreiben(pfad, text);
}

}  // namespace tx::common
