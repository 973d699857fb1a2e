/*
 * Prepares the start of a browser as plain data: candidate paths in order, the choice among them,
 * the flags, the quoted command line and the watchdog script. Nothing here touches the system or
 * keeps state; the existence test is passed in by the caller.
 */
#include "webmodule/engine/browsersuche.h"

namespace tx::webmodule {

std::vector<std::wstring> BrowserKandidaten(const SuchOrte& o) {
    std::vector<std::wstring> k;
    if (o.wine) {
        // The wrapper in /usr/bin prints a shell error under the watchdog; the program itself first.
        k = {L"/usr/lib/chromium/chromium", L"/usr/bin/chromium", L"/usr/bin/google-chrome"};
        return k;
    }
    for (const auto& p : o.appPaths)
        if (!p.empty()) k.push_back(p);
    // An unset folder adds nothing; the rest alone would name a path from the root of the current
    // drive.
    auto dazu = [&](const std::wstring& ordner, const wchar_t* rest) {
        if (!ordner.empty()) k.push_back(ordner + rest);
    };
    dazu(o.programmeX86, L"\\Microsoft\\Edge\\Application\\msedge.exe");
    dazu(o.programme, L"\\Microsoft\\Edge\\Application\\msedge.exe");
    dazu(o.programme, L"\\Google\\Chrome\\Application\\chrome.exe");
    dazu(o.programmeX86, L"\\Google\\Chrome\\Application\\chrome.exe");
    dazu(o.lokaleDaten, L"\\Google\\Chrome\\Application\\chrome.exe");
    return k;
}

std::optional<std::wstring> BrowserWaehlen(const std::vector<std::wstring>& kandidaten,
                                           const std::function<bool(const std::wstring&)>& existiert) {
    for (const auto& k : kandidaten)
        if (existiert(k)) return k;
    return std::nullopt;
}

std::wstring ArgumentQuoten(std::wstring_view a) {
    if (!a.empty() && a.find_first_of(L" \t\n\v\"") == std::wstring_view::npos) return std::wstring(a);
    std::wstring q = L"\"";
    for (size_t i = 0;; ++i) {
        size_t striche = 0;
        while (i < a.size() && a[i] == L'\\') {
            ++striche;
            ++i;
        }
        if (i == a.size()) {
            q.append(striche * 2, L'\\');  // before the closing quote
            break;
        }
        if (a[i] == L'"') {
            q.append(striche * 2 + 1, L'\\');
        } else {
            q.append(striche, L'\\');
        }
        q.push_back(a[i]);
    }
    q.push_back(L'"');
    return q;
}

std::wstring BefehlszeileBauen(const std::vector<std::wstring>& argumente) {
    std::wstring z;
    for (const auto& a : argumente) {
        if (!z.empty()) z.push_back(L' ');
        z += ArgumentQuoten(a);
    }
    return z;
}

std::vector<std::wstring> BrowserArgumente(const std::wstring& profil, bool ohneSandbox) {
    std::vector<std::wstring> a = {L"--headless",     L"--remote-debugging-port=0",       L"--user-data-dir=" + profil,
                                   L"--no-first-run", L"--disable-background-networking", L"--disable-component-update",
                                   L"--disable-sync", L"--disable-popup-blocking"};
    if (ohneSandbox) a.push_back(L"--no-sandbox");
    a.push_back(L"about:blank");
    return a;
}

// The cat blocks until the connection ends, which is what holds the script open. Then TERM is sent
// and up to 20 checks 0.1 s apart give the browser its 2 s; kill -0 sends no signal, it only tests
// whether the process exists.
std::wstring WachhundSkript(int port) {
    return L"exec </dev/null >/dev/null 2>&1; "
           L"exec 3<>/dev/tcp/127.0.0.1/" +
           std::to_wstring(port) +
           L" || exit 1; "
           L"b=$0; if [ \"$(id -u)\" = 0 ]; then set -- --no-sandbox \"$@\"; fi; "
           L"\"$b\" \"$@\" & p=$!; "
           L"cat <&3 >/dev/null; "
           L"kill -TERM $p; "
           L"for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do "
           L"kill -0 $p 2>/dev/null || exit 0; sleep 0.1; done; "
           L"kill -KILL $p";
}

}  // namespace tx::webmodule
