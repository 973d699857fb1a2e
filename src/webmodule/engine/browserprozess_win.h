#pragma once
// The browser as a process: where it is, which profile it gets, how it is started and how it is made
// to end. On Windows it runs in a job that ends it with us; under Wine, where a Unix program gives no
// handle, a bash watchdog holds a loopback connection of ours and ends the browser when it closes.

#include <winsock2.h>
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tx::webmodule {

bool UnterWine();
// A Windows path as the host sees it (Wine), or unchanged.
std::wstring UnixPfad(const std::wstring& pfad);
// A host path as Windows sees it (Wine), or unchanged.
std::wstring DosPfad(const std::wstring& unixPfad);

// Under Wine: the host's live processes (zombies left out, the watchdog too) whose command line names
// this profile folder (a Unix path); `pssKiB` gets their summed proportional memory. 0 elsewhere.
int ProzesseMitProfil(const std::wstring& profilUnix, long* pssKiB = nullptr);

struct BrowserSuchErgebnis {
    std::optional<std::wstring> programm;  // as it is started (under Wine a Unix path)
    std::vector<std::wstring> gesucht;     // every place looked at
};
// `vorgabe` (from KXBrowser.ini) is taken as it stands when given.
BrowserSuchErgebnis BrowserSuchen(const std::wstring& vorgabe);

// A profile slot: the lowest ProfilN under the folder whose lock file this process could open
// exclusively; held until Freigeben or destruction.
class ProfilPlatz {
public:
    ProfilPlatz() = default;
    ~ProfilPlatz() { Freigeben(); }
    ProfilPlatz(const ProfilPlatz&) = delete;
    ProfilPlatz& operator=(const ProfilPlatz&) = delete;
    bool Belegen(const std::wstring& profilOrdner);
    void Freigeben();
    const std::wstring& Ordner() const { return ordner_; }
    int Nummer() const { return nummer_; }

private:
    HANDLE sperre_ = INVALID_HANDLE_VALUE;
    std::wstring ordner_;
    int nummer_ = 0;
};

// %LOCALAPPDATA%\Tavolex II\KXBrowser
std::wstring StandardProfilOrdner();

class BrowserProzess {
public:
    BrowserProzess() = default;
    ~BrowserProzess() { Beenden(); }
    BrowserProzess(const BrowserProzess&) = delete;
    BrowserProzess& operator=(const BrowserProzess&) = delete;

    // Starts the program with the profile folder (a Windows path); false with the reason.
    bool Starten(const std::wstring& programm, const std::wstring& profil, std::wstring& grund);
    // Ends the process at once (the job, or the watchdog's connection).
    void Beenden();
    // False once the process is known to have ended (Windows only; under Wine the connection tells).
    bool Laeuft() const;

private:
    HANDLE job_ = nullptr;
    HANDLE prozess_ = nullptr;
    SOCKET waechter_ = INVALID_SOCKET;  // the watchdog's connection (Wine)
};

}  // namespace tx::webmodule
