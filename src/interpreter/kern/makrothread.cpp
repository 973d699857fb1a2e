#include "interpreter/kern/makrothread.h"

#include <algorithm>

#include "common/befehlszeile.h"
#include "common/datumzeit.h"
#include "common/makrodatei.h"
#include "interpreter/befehle/befehle.h"
#include "interpreter/kern/platform.h"
#include "interpreter/kern/quelltext.h"
#include "interpreter/werte/text.h"
#include "interpreter/kern/wiedergabe.h"

namespace tx::interpreter {

using namespace tx::common;
using namespace std::string_view_literals;

namespace {

constexpr wchar_t kKommentar = L'\u0090';
constexpr wchar_t kDeaktiviert = L'\u008D';
constexpr wchar_t kKommentarBlock = L'\u008F';

bool NichtAusfuehren(std::wstring_view zeile) {
    for (const wchar_t c : zeile)
        if (c == kKommentar || c == kDeaktiviert || c == kKommentarBlock) return true;
    return false;
}

// Command name of a line as a view into it: from where the command text
// starts up to the next "("; empty when there is none.
std::wstring_view NameIn(std::wstring_view z) {
    if (z.empty()) return {};
    // A time code: "[" and the first "]" of the line at 11.
    bool zeitcode = z.size() > 14 && z[0] == L'[' && z[11] == L']';
    for (size_t i = 1; zeitcode && i < 11; ++i) zeitcode = z[i] != L']';
    size_t p = zeitcode ? 14 : 0;
    while (p < z.size() && z[p] == L' ') ++p;
    size_t k = p;
    while (k < z.size() && z[k] != L'(') ++k;
    if (k == z.size()) return {};
    return z.substr(p, k - p);
}

// What the loop needs of a source line, worked out once at load.
TMakroThread::ZeilenInfo InfoFuer(const Befehlssatz& befehle, std::wstring_view z) {
    TMakroThread::ZeilenInfo info;
    info.Ermittelt = true;
    info.Uebergehen = NichtAusfuehren(z);
    if (info.Uebergehen) return info;  // never dispatched
    const std::wstring_view name = NameIn(z);
    info.Befehl = static_cast<int16_t>(befehle.Finden(name, z));
    info.EndeZeile = name.empty() && BeginntMitBefehl(L"end", z);
    return info;
}

}  // namespace

// ---------------------------------------------------------------------------
// Slot

uint8_t TMakroDaten::StatusLesen() {
    if (!Thread) return 2;
    LeseSperre s(SyncStatus);
    return Thread->Status;
}

void TMakroDaten::StatusSetzen(uint8_t status) {
    if (!Thread) return;
    SchreibSperre s(SyncStatus);
    Thread->Status = status;
}

// ---------------------------------------------------------------------------
// Thread object

TMakroThread::TMakroThread(TMakroDaten& daten) : Daten(daten) {}

TMakroThread::~TMakroThread() {
    Beenden();
    Verbinden();
}

void TMakroThread::Verbinden() {
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void TMakroThread::Beenden() {
    beenden_.store(true, std::memory_order_relaxed);
    tor_.Stop();
}

void TMakroThread::AnhaltenVorbereiten() { tor_.AnnouncePark(); }

void TMakroThread::ThreadAnhalten() {
    tor_.Park([this] {
        {
            SchreibSperre s(Daten.SyncAngehalten);
            Angehalten = 1;
        }
        // A pending halt request has cleared Geparkt (MakroAnhalten), and it
        // stays cleared: a resume limited to parked threads must not end the
        // wait the thread parks in now. A thread that parks at a line boundary
        // for the halt request has set Geparkt there itself.
        SchreibSperre s(Daten.SyncHalt);
        if (!HalteAnforderung) Geparkt = 1;
    });
    SchreibSperre s(Daten.SyncAngehalten);
    Angehalten = 0;
}

void TMakroThread::ThreadFortsetzen() {
    if (!gestartet_) {
        gestartet_ = true;
        Platform* platform = &PlatformOf(*this);
        thread_ = std::thread([this, platform] {
            try {
                Execute();
            } catch (...) {
            }
            platform->RunOnMainThread([this] { MakroBeendet(*this); });
        });
        return;
    }
    // Under the lock across the resume: a thread that wakes and parks again at once publishes its new
    // park only after this write, which must not clear it.
    SchreibSperre s(Daten.SyncAngehalten);
    if (tor_.Resume()) Angehalten = 0;
}

// ---------------------------------------------------------------------------
// Execute

void TMakroThread::Execute() {
    if (!Seam) Seam = &ActivePlatform();
    LadeFehler = 0;
    ZeileWiederholen = 0;
    Restwartezeit = 0;
    BrowserFenster = 0;
    RelativGesetzt = false;
    RelativX = RelativY = 0;
    ZeileErneut = 0;
    GehalteneTasten = {};
    StartZeit = DatumZeitSerie(LokaleZeitJetzt());
    StartMs = Seam->MillisekundenZaehler();
    Laden();
    if (!LadeFehler) Schleife();
    EndeAusfuehren();
}

void TMakroThread::Laden() {
    if (!Seam) Seam = &ActivePlatform();
    if (!Befehle) Befehle = &Befehlssatz::Programm();
    // The starter may have read the file already, just before the thread began.
    std::optional<std::wstring> datei = GelesenerText ? std::move(GelesenerText) : Seam->LoadText(Datei);
    GelesenerText.reset();
    if (!datei) {
        LadeFehler = 1;
        Beenden();
        return;
    }
    if (Beschleunigen && Datei == Prg().Dirs.Programm + L"SchnelleAufnahme." + Prg().Dateiendung) {
        std::vector<std::wstring> kopie;
        for (std::wstring_view z : TextZeilen(*datei)) kopie.emplace_back(z);
        std::wstring neu;
        for (const std::wstring& z : ZeitcodesBeschleunigen(kopie)) neu += z + L"\r\n";
        *datei = std::move(neu);
    }
    // The text goes to the source as it is; the source lines are places in it,
    // with room for them reserved once (one per line feed, or per carriage
    // return in a file without line feeds).
    size_t zeilenHoechstens = static_cast<size_t>(std::count(datei->begin(), datei->end(), L'\n'));
    if (zeilenHoechstens == 0) zeilenHoechstens = static_cast<size_t>(std::count(datei->begin(), datei->end(), L'\r'));
    zeilenHoechstens += 2;
    // The dispatch of a line depends only on its text, except the "end" rows:
    // worked out for each source line at its first execution, with room made
    // as the loop reaches the lines (a long macro's first line need not wait
    // for the room of all the others).
    Zeilen.clear();
    gemerkt_.clear();
    Quelltext.TextUebernehmen(std::move(*datei), zeilenHoechstens);
    const std::wstring_view text = Quelltext.GanzerText();

    // The sections as the editor writes them, read in one pass (common/makrodatei). A file without
    // any section header (a recording saved as bare lines) is all source up to a "[>QuellCode]" line,
    // as the editor reads it.
    const std::vector<std::wstring_view> zeilen = TextZeilen(text);
    ZeilenBereich quelle;
    MakroDatei gelesen;
    if (MakroHatAbschnitte(text)) {
        gelesen = MakroDateiLesen(zeilen, MakroLeseArt::Wiedergabe, quelle);
    } else {
        while (quelle.Bis < zeilen.size() && zeilen[quelle.Bis] != L"[>QuellCode]"sv) ++quelle.Bis;
    }
    for (size_t i = quelle.Von; i < quelle.Bis; ++i)
        Quelltext.ZeileImText(static_cast<size_t>(zeilen[i].data() - text.data()), zeilen[i].size());
    Debug.Haltepunkte = std::move(gelesen.HaltePunkte);
    Texte.clear();
    Texte.reserve(gelesen.Texte.size());
    for (common::TMakroText& t : gelesen.Texte) Texte.push_back({t.Nummer, std::move(t.Name), std::move(t.Inhalt)});
    {
        SchreibSperre s(Daten.SyncVariablen);
        Variablen.clear();
        Variablen.reserve(gelesen.Variablen.size());
        for (std::wstring& name : gelesen.Variablen) {
            TVariable v;
            v.Name = std::move(name);
            Variablen.push_back(std::move(v));
        }
    }
    Quelltext.Anhaengen(L"Abschluss");
    abschluss_ = ZeilenInfo{};
    abschluss_.Ermittelt = true;
    abschluss_.Befehl = static_cast<int16_t>(Befehle->Finden(L"Abschluss", L"Abschluss"));

    PositionsStapel.clear();
    Bloecke.clear();
    Zeile = 0;
    LetzteZeile = 0;
    Debug.DebugSprungziel = -1;
    Debug.DebugQuelltext.clear();
    Sprungziel = -1;
}

std::wstring TMakroThread::BefehlsName(int zeile) const {
    if (zeile < 0 || zeile >= static_cast<int>(Quelltext.size())) return {};
    return std::wstring(NameIn(Quelltext[static_cast<size_t>(zeile)]));
}

void TMakroThread::ZustandMerken(int zeile, int anzeigeZeile) {
    Seam->EingabeMerken(*this);
    Debug.DebugQuelltext = Quelltext.Text();
    (void)zeile;
    AnhaltenVorbereiten();
    Debug.StoppAngekuendigt.store(true);
    Seam->DebugFensterZeigen(*this, anzeigeZeile);
}

void TMakroThread::Schleife() {
    if (!Seam) Seam = &ActivePlatform();
    if (!Befehle) Befehle = &Befehlssatz::Programm();
    // The line of the last debugger stop, kept while the loop stays on that
    // line (wait slices, repeated passes), so that one arrival stops once.
    int haltZeile = -1;
    bool wiederherstellen = false;
    const int n = static_cast<int>(Quelltext.size());

    // What the loop last read of the debug mode, the halt request and the
    // status, with the write count of their lock at that moment. While a lock
    // has seen no write since, the value read then still holds and the lock is
    // not taken again: a line costs no lock as long as nobody changes anything.
    // Writes of this thread's own sections are counted in (the +1 below).
    int64_t debugStand = -1;
    bool debugGelesen = false;
    int64_t haltStand = -1;  // after the last "not parked" with no halt request pending
    int64_t statusStand = -1;
    bool pausiertGelesen = false;

    while (Zeile >= 0 && Zeile < n && !Beendet()) {
        const int L = Zeile;
        if (static_cast<size_t>(L) >= Zeilen.size()) ZeilenPlatz(L);
        ZeilenInfo& info = Zeilen[static_cast<size_t>(L)];
        if (!info.Ermittelt) info = InfoFuer(*Befehle, Quelltext[static_cast<size_t>(L)]);
        if (!info.Uebergehen) {
            bool debug;
            if (Daten.SyncDebug.WriteCount() == debugStand) {
                debug = debugGelesen;
            } else {
                LeseSperre s(Daten.SyncDebug);
                debug = debugGelesen = Debug.DebugModus != 0;
                debugStand = Daten.SyncDebug.WriteCount();
            }
            if (L != haltZeile) haltZeile = -1;

            // Nothing written under SyncHalt since this thread last left it
            // unparked with no halt request: Geparkt is 0 and stays so.
            bool haltUnveraendert = Daten.SyncHalt.WriteCount() == haltStand;
            bool park = false;
            if (debug && haltZeile == -1 && HaltepunktAuf(L) && Seam->DebuggerVorhanden(*this)) {
                haltZeile = L;
                wiederherstellen = true;
                ZustandMerken(L, L);
                park = true;
                haltUnveraendert = false;
            } else if (!haltUnveraendert) {
                SchreibSperre s(Daten.SyncHalt);
                park = HalteAnforderung != 0;
                // Parked from here on, so a resume for parked threads that
                // arrives before the thread sleeps still reaches it.
                if (park) AnhaltenVorbereiten();
                Geparkt = 1;
            }
            if (park) {
                ThreadAnhalten();
                Debug.StoppAngekuendigt.store(false);
            }

            // A single step without a debugger window to let the macro go on again is dropped.
            // Read before it is taken: an exchange on every line would cost a locked write each.
            if (Debug.Einzelschritt.load(std::memory_order_relaxed) && Debug.Einzelschritt.exchange(0) &&
                Seam->DebuggerVorhanden(*this)) {
                haltUnveraendert = false;
                haltZeile = L;
                wiederherstellen = true;
                ZustandMerken(L, LetzteZeile);
                ThreadAnhalten();
                Debug.StoppAngekuendigt.store(false);
                bool nochmals;
                {
                    LeseSperre s(Daten.SyncStatus);
                    nochmals = Status == 1 && !Beendet();
                }
                {
                    SchreibSperre s(Daten.SyncHalt);
                    Geparkt = nochmals ? 1 : 0;
                    if (nochmals) AnhaltenVorbereiten();
                }
                if (nochmals) ThreadAnhalten();
            }

            if (!haltUnveraendert) {
                SchreibSperre s(Daten.SyncHalt);
                Geparkt = 0;
                haltStand = HalteAnforderung == 0 ? int64_t{Daten.SyncHalt.WriteCount()} + 1 : -1;
            }

            if (wiederherstellen && !Beendet()) {
                wiederherstellen = false;
                if (debug) Seam->EingabeWiederherstellen(*this);
                // The line chosen in the debugger is taken after any of its stops, also when debug
                // mode was switched on while the thread was stopped; a target left over would send
                // the macro back at a later stop.
                const int32_t ziel = Debug.DebugSprungziel;
                Debug.DebugSprungziel = -1;
                if (ziel > -1) {
                    Zeile = ziel;
                    // The jump leaves the old line: its repeat requests go with it.
                    ZeileWiederholen = 0;
                    ZeileErneut = 0;
                    continue;
                }
            }

            if (Beendet()) break;
            LetzteZeile = L;
            bool pausiert;
            if (Daten.SyncStatus.WriteCount() == statusStand) {
                pausiert = pausiertGelesen;
            } else {
                LeseSperre s(Daten.SyncStatus);
                pausiert = pausiertGelesen = Status == 1;
                statusStand = Daten.SyncStatus.WriteCount();
            }
            if (pausiert) {
                Zeile = LetzteZeile;
                Seam->Idle();
                continue;
            }
            if (L != n - 1) AktuelleZeile.store(L, std::memory_order_release);

            int befehl = info.Befehl;
            if (info.EndeZeile) {
                befehl = Befehle->EndeZeile(
                    befehl,
                    [&] {
                        return std::any_of(Bloecke.begin(), Bloecke.end(), [L](const TWiedergabeBlock& b) {
                            return b.Ende == L && !b.Ruecksprung.empty();
                        });
                    },
                    [&] {
                        return std::any_of(Schleifen.begin(), Schleifen.end(),
                                           [L](const TWiederholungen& s) { return s.Ende == L; });
                    });
            }
            if (befehl >= 0) {
                const Befehlskoerper koerper = Befehle->Zeile(befehl).Koerper;
                // The line's kept pieces: made when it runs the second time, read by its bodies from then on.
                int32_t& gemerkt = info.Gemerkt;
                if (gemerkt == -2) {
                    gemerkt = static_cast<int32_t>(gemerkt_.size());
                    gemerkt_.emplace_back().Text.assign(Quelltext[static_cast<size_t>(L)]);
                }
                try {
                    // A line that keeps its pieces hands its kept text to the bodies; any other
                    // gets it in one buffer: no allocation, and no copy on a kept line's passes.
                    laufend_ = gemerkt >= 0 ? &gemerkt_[static_cast<size_t>(gemerkt)] : nullptr;
                    if (!laufend_) zeilenText_.assign(Quelltext[static_cast<size_t>(L)]);
                    if (gemerkt == -1) gemerkt = -2;
                    if (Verteiler)
                        Verteiler(*this, L, koerper);
                    else
                        koerper(*this, laufend_ ? laufend_->Text : zeilenText_);
                } catch (...) {
                    // A failing body ends only itself, and does not keep its line running.
                    ZeileErneut = 0;
                }
                laufend_ = nullptr;
            }
        }

        if (Sprungziel > -1) {
            Zeile = Sprungziel;
            Sprungziel = -1;
        } else if (!ZeileWiederholen && !ZeileErneut) {
            ++Zeile;
        }
    }
}

void TMakroThread::ZeilenPlatz(int zeile) {
    // At least twice the room so far, so that a macro running all its lines moves the list seldom.
    const size_t n = Quelltext.size();
    const size_t neu = std::min(n, std::max({static_cast<size_t>(zeile) + 1, Zeilen.size() * 2, size_t{1024}}));
    Zeilen.resize(neu);
    if (neu == n) Zeilen[n - 1] = abschluss_;
}

bool TMakroThread::HaltepunktAuf(int zeile) const {
    // ",L," within the breakpoint list, without building the text per line.
    if (Debug.Haltepunkte.size() < 3) return false;
    wchar_t puffer[16];
    wchar_t* ende = puffer + 16;
    wchar_t* p = ende;
    *--p = L',';
    unsigned wert = static_cast<unsigned>(zeile);
    do {
        *--p = static_cast<wchar_t>(L'0' + wert % 10);
        wert /= 10;
    } while (wert != 0);
    *--p = L',';
    return Debug.Haltepunkte.find(std::wstring_view(p, static_cast<size_t>(ende - p))) != std::wstring::npos;
}

// ---------------------------------------------------------------------------
// Pre-delay, waits, arguments

bool TMakroThread::PraeziseWarten(int64_t millisekunden) {
    if (!Seam) Seam = &ActivePlatform();
    return Seam->PraeziseWarten(millisekunden, [this] { return Beendet(); });
}

bool TMakroThread::ZeilenVerzoegerung(int64_t t) {
    if (Restwartezeit > 0) {
        const int64_t scheibe = std::min<int64_t>(Restwartezeit, 1000);
        PraeziseWarten(scheibe);
        Restwartezeit -= scheibe;
        ZeileWiederholen = 1;
        return true;
    }
    if (ZeileWiederholen || t <= 0) {
        ZeileWiederholen = 0;
        return false;
    }
    if (t <= 1000) {
        PraeziseWarten(t);
        Restwartezeit = 0;
    } else {
        PraeziseWarten(1000);
        Restwartezeit = t - 1000;
    }
    ZeileWiederholen = 1;
    return true;
}

void TMakroThread::AbschlussAusfuehren() { ZeilenVerzoegerung(0); }

std::wstring TMakroThread::ParameterWert(const std::wstring& argument) {
    if (argument == L"\u00ABleer\u00BB") return {};
    // A kept argument that names no variable is literal text: nothing to read under the lock.
    if (const int gemerkt = GemerkterIndex(argument); gemerkt != -1) {
        LeseSperre s(Daten.SyncVariablen);
        const int i = gemerkt >= 0 ? gemerkt : VariablenIndexOhneSperre(argument);
        if (i >= 0) return Variablen[static_cast<size_t>(i)].Wert;
    }
    std::wstring w = BegrenzerEntfernen(argument, L"\u2039", L"\u203A", 1, 1, true);
    return BegrenzerEntfernen(w, L"\u00AB", L"\u00BB", 1, 1, true);
}

void TMakroThread::NachrichtRegistrieren(const std::wstring& name) {
    SchreibSperre s(Daten.SyncNachrichten);
    for (const MakroNachricht& n : Nachrichten)
        if (n.Name == name) return;
    Nachrichten.push_back({name, Seam->NachrichtRegistrieren(name)});
}

// ---------------------------------------------------------------------------
// Free helpers

std::optional<int32_t> ZeitcodeLesen(const std::wstring& zeile) {
    if (zeile.size() < 11) return std::nullopt;
    return GanzzahlLesen(std::wstring_view(zeile).substr(1, 10));
}

bool MakroHatAbschnitte(std::wstring_view text) {
    // Line by line until the first header: a macro's first lines hold one.
    bool gefunden = false;
    ZeilenDurchlaufen(text, [&gefunden](std::wstring_view z, size_t) {
        if (z.size() < 3 || z.front() != L'[') return true;
        gefunden = z.substr(z.size() - 2) == L"<]" || z.substr(0, 6) == L"[Text<";
        return !gefunden;
    });
    return gefunden;
}

std::vector<std::wstring> ZeitcodesBeschleunigen(const std::vector<std::wstring>& zeilen) {
    std::vector<std::wstring> ergebnis = zeilen;
    bool abschnitte = false;
    for (const std::wstring& z : zeilen)
        if (MakroHatAbschnitte(z)) {
            abschnitte = true;
            break;
        }
    bool quelle = !abschnitte;
    for (std::wstring& z : ergebnis) {
        if (z == L"[QuellCode<]") {
            quelle = true;
            continue;
        }
        if (z == L"[>QuellCode]") {
            quelle = false;
            continue;
        }
        if (!quelle || !IstBefehlsZeile(z)) continue;
        const int32_t t = GanzzahlLesen(z.substr(1, 10)).value_or(0);
        if (t <= 0) continue;
        const std::wstring name = BefehlsnameAusZeile(z);
        const bool unten = z.find(L"\u00ABUnten\u00BB") != std::wstring::npos;
        int32_t neu;
        if (name == L"Maus_Taste_Senden") {
            if (unten) {
                neu = t < 2000 ? t / 10 : t;
                neu = std::max(neu, 50);
            } else {
                neu = 25;
            }
        } else if (name == L"Maus_Position_Setzen") {
            neu = 5;
        } else {
            neu = unten ? 15 : 25;
        }
        std::wstring ziffern = std::to_wstring(neu);
        ziffern.insert(0, 10 - std::min<size_t>(10, ziffern.size()), L'0');
        z = L"[" + ziffern + L"]" + z.substr(12);
    }
    return ergebnis;
}

}  // namespace tx::interpreter
