// A window's data, the window lists and the rounds of window searches over the real window manager.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <unordered_set>

#include "common/perthread.h"
#include "common/uhr.h"
#include "interpreter/win32/fenster_hilfen_win.h"
#include "interpreter/win32/fensterroutinen_win.h"

namespace tx::interpreter {

using namespace tx::common;

HWND ParentOderOwner(HWND fenster) { return reinterpret_cast<HWND>(GetWindowLongPtrW(fenster, GWLP_HWNDPARENT)); }

std::wstring ProzessPfadLesen(DWORD prozessId) {
    HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, prozessId);
    if (!h) return {};
    std::wstring pfad(32768, L'\0');
    DWORD n = static_cast<DWORD>(pfad.size());
    const BOOL ok = QueryFullProcessImageNameW(h, 0, pfad.data(), &n);
    CloseHandle(h);
    if (!ok) return {};
    pfad.resize(n);
    return pfad;
}

std::wstring KlassenName(HWND fenster) {
    wchar_t puffer[256];
    const int n = GetClassNameW(fenster, puffer, 256);
    return n > 0 ? std::wstring(puffer, static_cast<std::size_t>(n)) : std::wstring();
}

// ---------------------------------------------------------------- window lists

namespace {
BOOL CALLBACK ListeSammeln(HWND w, LPARAM l) {
    reinterpret_cast<std::vector<FensterHandle>*>(l)->push_back(HandleAusFenster(w));
    return TRUE;
}

// The search round of the calling thread: every thread keeps its own, so searches of several macros do
// not disturb each other.
SuchRunde& Runde() { return PerThread<SuchRunde>(); }
}  // namespace

std::vector<FensterHandle> Win32FensterQuelle::TopLevelFenster() {
    std::vector<FensterHandle> liste;
    liste.reserve(512);
    EnumWindows(ListeSammeln, reinterpret_cast<LPARAM>(&liste));
    return liste;
}

std::vector<FensterHandle> Win32FensterQuelle::Nachfahren(FensterHandle fenster) {
    std::vector<FensterHandle> liste;
    EnumChildWindows(FensterAusHandle(fenster), ListeSammeln, reinterpret_cast<LPARAM>(&liste));
    return liste;
}

// The same order as the system's child enumeration (each window, then its descendants, then its next
// sibling), walked window by window: that costs no more requests to the window manager and tells every
// window's parent on the way. Should a window go or come back during the walk, the system's enumeration
// is taken instead.
std::vector<FensterHandle> Win32FensterQuelle::NachfahrenMitParents(FensterHandle oben,
                                                                    std::vector<FensterHandle>& parents) {
    std::vector<FensterHandle> liste;
    parents.clear();
    bool gestoert = false;
    auto relativ = [&gestoert](HWND w, UINT wie) {
        SetLastError(ERROR_SUCCESS);
        const HWND r = GetWindow(w, wie);
        if (!r && GetLastError() != ERROR_SUCCESS) gestoert = true;  // w is gone
        return r;
    };
    struct Ebene {
        HWND parent, naechster;
    };
    std::vector<Ebene> stapel;
    std::unordered_set<HWND> gesehen;
    const HWND top = FensterAusHandle(oben);
    if (const HWND erstes = relativ(top, GW_CHILD)) stapel.push_back({top, erstes});
    while (!stapel.empty() && !gestoert) {
        const HWND w = stapel.back().naechster;
        const HWND parent = stapel.back().parent;
        if (!w) {
            stapel.pop_back();
            continue;
        }
        // A window met twice: the order changed under the walk.
        if (!gesehen.insert(w).second) {
            gestoert = true;
            break;
        }
        liste.push_back(HandleAusFenster(w));
        parents.push_back(HandleAusFenster(parent));
        stapel.back().naechster = relativ(w, GW_HWNDNEXT);
        if (const HWND kind = relativ(w, GW_CHILD)) stapel.push_back({w, kind});
    }
    if (gestoert) {
        parents.clear();
        return Nachfahren(oben);
    }
    return liste;
}

FensterHandle Win32FensterQuelle::ParentVon(FensterHandle fenster) {
    return HandleAusFenster(ParentOderOwner(FensterAusHandle(fenster)));
}

std::wstring Win32FensterQuelle::KlasseVon(FensterHandle fenster) { return KlassenName(FensterAusHandle(fenster)); }

// The class atom: one request to the window manager, where the name takes two.
std::uint32_t Win32FensterQuelle::KlassenSchluessel(FensterHandle fenster) {
    return static_cast<ATOM>(GetClassLongW(FensterAusHandle(fenster), GCW_ATOM));
}

std::optional<FensterHandle> Win32FensterQuelle::BaumVon(FensterHandle fenster) {
    if (fenster == 0) return 0;
    const HWND wurzel = GetAncestor(FensterAusHandle(fenster), GA_ROOT);
    if (!wurzel) return std::nullopt;
    return HandleAusFenster(wurzel);
}

void FensterListeErstellen(FensterHandle filter) {
    Win32FensterQuelle q;
    Runde().Beginnen(q, filter);
}

const std::vector<FensterHandle>& FensterSuchListe() { return Runde().Liste(); }

std::int32_t FensterIndexErmitteln(HWND fenster) {
    if (!fenster) return 0;
    Win32FensterQuelle q;
    return FensterIndexZaehlen(q, HandleAusFenster(fenster));
}

// ---------------------------------------------------------------- window data

namespace {
std::int32_t FensterGroesse(HWND w) {
    if (IsZoomed(w)) return 2;
    if (IsIconic(w)) return 0;
    return 1;
}

// The caption of another program's top-level window is kept by the window manager and read from there:
// asking the program would cost a message round trip per window and could wait on a busy program. The
// text of a child control may live in the control alone, and our own windows answer on their own
// threads, so those are asked by message with the time-out.
std::wstring TopLevelTitelLesen(HWND w) {
    DWORD prozess = 0;
    if (!GetWindowThreadProcessId(w, &prozess) || prozess == GetCurrentProcessId()) return FensterTextLesen(w, 250);
    std::wstring puffer(256, L'\0');
    for (;;) {
        const int n = GetWindowTextW(w, puffer.data(), static_cast<int>(puffer.size()));
        if (n < 0) return {};
        // A caption that fills the buffer may go on: read it again with more room.
        if (static_cast<std::size_t>(n) + 1 < puffer.size() || puffer.size() >= (1u << 20)) {
            puffer.resize(wcsnlen(puffer.c_str(), static_cast<std::size_t>(n)));
            return puffer;
        }
        puffer.assign(puffer.size() * 4, L'\0');
    }
}

std::wstring TitelLesen(HWND w) {
    if (GetWindowLongPtrW(w, GWL_STYLE) & WS_CHILD) return FensterTextLesen(w, 250);
    return TopLevelTitelLesen(w);
}

// Reads entry i of w into d.
void EintragEinlesen(HWND w, int i, TFensterDaten& d) {
    TFensterDatenSatz& s = d[i];
    switch (i) {
        case FD_Handle: DatenSatzAusZahl(s, HandleAusFenster(w)); break;
        case FD_Titel: DatenSatzAusText(s, TitelLesen(w)); break;
        case FD_Klasse: DatenSatzAusText(s, KlassenName(w)); break;
        case FD_Index: DatenSatzAusZahl(s, FensterIndexErmitteln(w)); break;
        case FD_Parent: DatenSatzAusZahl(s, HandleAusFenster(ParentOderOwner(w))); break;
        case FD_ParentTitel: {
            const HWND p = ParentOderOwner(w);
            DatenSatzAusText(s, p ? TitelLesen(p) : std::wstring());
            break;
        }
        case FD_ParentKlasse: DatenSatzAusText(s, KlassenName(ParentOderOwner(w))); break;
        case FD_ParentIndex: DatenSatzAusZahl(s, FensterIndexErmitteln(ParentOderOwner(w))); break;
        case FD_X:
        case FD_Y: {
            HWND p = ParentOderOwner(w);
            const RECT r = AussenRechteck(w), b = AussenRechteck(p ? p : GetDesktopWindow());
            DatenSatzAusZahl(s, i == FD_X ? r.left - b.left : r.top - b.top);
            break;
        }
        case FD_Breite: {
            const RECT r = AussenRechteck(w);
            DatenSatzAusZahl(s, r.right - r.left);
            break;
        }
        case FD_Hoehe: {
            const RECT r = AussenRechteck(w);
            DatenSatzAusZahl(s, r.bottom - r.top);
            break;
        }
        case FD_Screen_X: DatenSatzAusZahl(s, AussenRechteck(w).left); break;
        case FD_Screen_Y: DatenSatzAusZahl(s, AussenRechteck(w).top); break;
        case FD_Style: DatenSatzAusZahl(s, static_cast<std::int32_t>(GetWindowLongPtrW(w, GWL_STYLE))); break;
        case FD_ExStyle: DatenSatzAusZahl(s, static_cast<std::int32_t>(GetWindowLongPtrW(w, GWL_EXSTYLE))); break;
        case FD_Enabled: DatenSatzAusBool(s, IsWindowEnabled(w) != FALSE); break;
        case FD_Sichtbar: DatenSatzAusBool(s, IsWindowVisible(w) != FALSE); break;
        case FD_Checked: DatenSatzAusBool(s, CheckboxMarkiert(w)); break;
        case FD_ItemIndex: DatenSatzAusZahl(s, ListenAuswahlIndex(w)); break;
        case FD_ItemsCount: DatenSatzAusZahl(s, ListenAnzahl(w)); break;
        case FD_Items: DatenSatzAusText(s, ListenEintraegeLesen(w)); break;
        case FD_Farbe: {
            const RECT r = AussenRechteck(w);
            DatenSatzAusZahl(s, PixelFarbeLesen(GetDesktopWindow(), r.left, r.top));
            break;
        }
        case FD_EingabeFokus: DatenSatzAusBool(s, FokusFensterLesen() == w); break;
        case FD_ImVordergrund: DatenSatzAusBool(s, GetForegroundWindow() == w); break;
        case FD_ProzessID: {
            DWORD pid = 0;
            GetWindowThreadProcessId(w, &pid);
            DatenSatzAusZahl(s, static_cast<std::int32_t>(pid));
            break;
        }
        case FD_ExeName: {
            DWORD pid = 0;
            GetWindowThreadProcessId(w, &pid);
            DatenSatzAusText(s, pid ? ProzessPfadLesen(pid) : std::wstring());
            break;
        }
        case FD_FensterGroesse: DatenSatzAusZahl(s, FensterGroesse(w)); break;
        default: break;
    }
}
}  // namespace

void FensterDatenLesen(HWND fenster, bool kurz, const std::wstring& name, TFensterDaten& daten) {
    FensterDatenInitialisieren(daten);
    if (!fenster) return;
    const int letzter = kurz ? FD_Parent : FensterEintragAnzahl - 1;
    for (int i = 0; i <= letzter; ++i) {
        if (!name.empty() && name != kFensterEintraege[i].Name) continue;
        // A vanished window leaves the entries not yet read at their defaults.
        if (!IsWindow(fenster)) return;
        EintragEinlesen(fenster, i, daten);
    }
}

TFensterDatenSatz FensterEintragLesen(HWND fenster, int eintrag) {
    TFensterDaten d;
    if (eintrag < 0 || eintrag >= FensterEintragAnzahl) return d[0];
    if (fenster && IsWindow(fenster)) EintragEinlesen(fenster, eintrag, d);
    return d[eintrag];
}

namespace {
// How the title of a window on this round's list is read: a top-level window's from the window manager
// when it belongs to another program, a window below one by message.
std::wstring RundenTitelLesen(HWND w, bool nachfahre, bool topLevel) {
    if (nachfahre) return FensterTextLesen(w, 250);
    if (topLevel) return TopLevelTitelLesen(w);
    return TitelLesen(w);
}

std::wstring RundenTitel(FensterHandle h) {
    return Runde().Titel(
        h, [h] { return RundenTitelLesen(FensterAusHandle(h), Runde().IstNachfahre(h), Runde().IstTopLevel(h)); });
}

// Reads the titles of a list of windows ahead of the caller, on a few threads of its own, in list order.
// Most titles are asked of their program by message, and each answer means waiting for that program: the
// requests of several threads overlap, which the one by one reading of the list cannot.
class TitelVorlauf {
public:
    struct Fenster {
        HWND w;
        bool nachfahre, topLevel;
    };
    explicit TitelVorlauf(std::vector<Fenster> fenster)
        : fenster_(std::move(fenster)), titel_(fenster_.size()), fertig_(fenster_.size(), 0) {
        const std::size_t anzahl = std::min<std::size_t>(kLeser, fenster_.size());
        for (std::size_t i = 0; i < anzahl; ++i) leser_.emplace_back([this] { Lesen(); });
    }
    ~TitelVorlauf() {
        naechster_ = fenster_.size();  // the titles not yet begun are not wanted any more
        for (std::thread& t : leser_) t.join();
        if (gelesen_) CloseHandle(gelesen_);
    }
    TitelVorlauf(const TitelVorlauf&) = delete;
    TitelVorlauf& operator=(const TitelVorlauf&) = delete;

    // The title of element i, once a reader has it. Meanwhile the calling thread answers the messages sent
    // to it, as it would while sending itself: a reader may be asking one of its windows.
    std::wstring Nehmen(std::size_t i) {
        for (;;) {
            char stand = 0;
            {
                std::lock_guard<std::mutex> sperre(mutex_);
                stand = fertig_[i];
                if (stand == kGelesen) return std::move(titel_[i]);
            }
            if (stand == kSelbstLesen)
                return RundenTitelLesen(fenster_[i].w, fenster_[i].nachfahre, fenster_[i].topLevel);
            if (MsgWaitForMultipleObjects(1, &gelesen_, FALSE, INFINITE, QS_SENDMESSAGE) == WAIT_OBJECT_0 + 1) {
                MSG m;
                PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
            }
        }
    }

private:
    static constexpr std::size_t kLeser = 4;
    static constexpr char kGelesen = 1, kSelbstLesen = 2;

    void Lesen() {
        for (;;) {
            const std::size_t i = naechster_++;
            if (i >= fenster_.size()) return;
            // A window of the caller's own thread answers only while the caller waits here, and the caller
            // reads other entries meanwhile: a reader's request could time out and give an empty title. The
            // caller reads those itself, directly.
            if (GetWindowThreadProcessId(fenster_[i].w, nullptr) == aufrufer_) {
                {
                    std::lock_guard<std::mutex> sperre(mutex_);
                    fertig_[i] = kSelbstLesen;
                }
                SetEvent(gelesen_);
                continue;
            }
            std::wstring t;
            try {
                t = RundenTitelLesen(fenster_[i].w, fenster_[i].nachfahre, fenster_[i].topLevel);
            } catch (...) {
            }
            {
                std::lock_guard<std::mutex> sperre(mutex_);
                titel_[i] = std::move(t);
                fertig_[i] = kGelesen;
            }
            SetEvent(gelesen_);
        }
    }

    const std::vector<Fenster> fenster_;
    std::vector<std::wstring> titel_;
    std::vector<char> fertig_;
    const DWORD aufrufer_ = GetCurrentThreadId();
    std::atomic<std::size_t> naechster_{0};
    std::mutex mutex_;
    HANDLE gelesen_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);  // a title has come in
    std::vector<std::thread> leser_;
};

// Whether the window exists in this pass. Reading its class answers that with the one request that a
// search for its index or class needs anyway.
bool BestehtJetzt(Win32FensterQuelle& q, FensterHandle h) {
    if (Runde().Bestaetigt(h)) return true;
    Runde().Klasse(q, h);
    if (Runde().Bestaetigt(h)) return true;
    if (!IsWindow(FensterAusHandle(h))) return false;
    Runde().Bestaetigen(h);
    return true;
}

// Entry i of the window at the current pass of the round, each datum read at most once in the round.
TFensterDatenSatz RundenEintragLesen(FensterHandle h, int i) {
    TFensterDaten d;
    if (i < 0 || i >= FensterEintragAnzahl) return d[0];
    TFensterDatenSatz& s = d[i];
    if (h == 0) return s;
    Win32FensterQuelle q;
    switch (i) {
        // Read from the window now, these give their defaults when it has gone: only what the round knew
        // from before needs the window to be seen in this pass.
        case FD_Titel: {
            const std::wstring t = RundenTitel(h);
            if (Runde().TitelJetztGelesen(h) || BestehtJetzt(q, h)) DatenSatzAusText(s, t);
            return s;
        }
        case FD_Klasse: {
            const std::wstring k = Runde().Klasse(q, h);
            if (Runde().KlasseJetztGelesen(h) || BestehtJetzt(q, h)) DatenSatzAusText(s, k);
            return s;
        }
        case FD_Parent:
        case FD_ParentTitel:
        case FD_ParentKlasse: {
            const FensterHandle p = Runde().Parent(q, h);
            if (!Runde().ParentJetztGelesen(h) && !BestehtJetzt(q, h)) return s;
            if (i == FD_Parent)
                DatenSatzAusZahl(s, p);
            else if (i == FD_ParentKlasse)
                DatenSatzAusText(s, Runde().Klasse(q, p));
            else
                DatenSatzAusText(s, p ? RundenTitel(p) : std::wstring());
            return s;
        }
        default: break;
    }
    // A vanished window keeps the defaults of the others.
    if (!BestehtJetzt(q, h)) return s;
    switch (i) {
        case FD_Index: DatenSatzAusZahl(s, Runde().Index(q, h)); break;
        case FD_ParentIndex: DatenSatzAusZahl(s, Runde().Index(q, Runde().Parent(q, h))); break;
        default: EintragEinlesen(FensterAusHandle(h), i, d); break;
    }
    return s;
}
}  // namespace

std::wstring FensterPruefen(const TFensterDaten& kriterien, std::int32_t grossMaske, std::int32_t exaktMaske,
                            std::size_t index) {
    Runde().NeuerDurchgang();
    return interpreter::FensterPruefen(kriterien, grossMaske, exaktMaske, Runde().Liste(), index, RundenEintragLesen);
}

std::vector<FensterListenEintrag> FensterListeKurzLesen(const std::function<void(std::size_t)>& anzahl,
                                                        const std::function<void()>& fortschritt) {
    FensterListeErstellen(-1);
    const std::vector<FensterHandle> liste = Runde().Liste();
    if (anzahl) anzahl(liste.size());
    std::vector<FensterListenEintrag> ergebnis(liste.size());
    Runde().NeuerDurchgang();
    // Each window's title once, at its first place in the list.
    std::vector<TitelVorlauf::Fenster> titelFenster;
    std::vector<std::size_t> titelPlatz(liste.size(), SIZE_MAX);
    {
        std::unordered_set<FensterHandle> gesehen;
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const FensterHandle h = liste[i];
            if (h == 0 || !gesehen.insert(h).second) continue;
            titelPlatz[i] = titelFenster.size();
            titelFenster.push_back({FensterAusHandle(h), Runde().IstNachfahre(h), Runde().IstTopLevel(h)});
        }
    }
    TitelVorlauf vorlauf(std::move(titelFenster));
    for (std::size_t i = 0; i < liste.size(); ++i) {
        FensterListenEintrag& e = ergebnis[i];
        e.handle = liste[i];
        if (const std::size_t t = titelPlatz[i]; t != SIZE_MAX)
            Runde().Titel(liste[i], [&vorlauf, t] { return vorlauf.Nehmen(t); });
        for (int k = FD_Handle; k <= FD_Parent; ++k) e.daten[k] = RundenEintragLesen(liste[i], k);
        if (fortschritt) fortschritt();
    }
    return ergebnis;
}

std::size_t Win32SuchUmgebung::ListeErstellen() {
    FensterListeErstellen(-1);
    return Runde().Liste().size();
}

std::wstring Win32SuchUmgebung::Pruefen(const TFenster_Suchen_Details& d, std::size_t index) {
    return FensterPruefen(d.Kriterien, d.GrossMaske, d.ExaktMaske, index);
}

void Win32SuchUmgebung::DatenLesen(FensterHandle fenster, TFensterDaten& daten) {
    FensterDatenLesen(FensterAusHandle(fenster), false, L"", daten);
}

std::int64_t Win32SuchUmgebung::Jetzt() { return MillisekundenZaehler(); }

void Win32SuchUmgebung::RundenPause() { Sleep(50); }

}  // namespace tx::interpreter
