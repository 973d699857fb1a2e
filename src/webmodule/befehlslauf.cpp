#include "webmodule/befehlslauf.h"

#include <vector>

#include "common/textdatei.h"
#include "common/webbefehle.h"
#include "common/zahlen.h"

namespace tx::webmodule {

namespace {

const std::wstring kSchliessen = L"Schlie\u00DFen";

// The lines of a request with one empty line appended; reading a line it does not have is an error.
class Zeilen {
public:
    explicit Zeilen(const std::wstring& text) : z_(common::ZeilenTeilen(text)) { z_.emplace_back(); }
    const std::wstring& Befehl() const { return z_.front(); }
    // Argument k (from 1).
    const std::wstring& A(size_t k) const {
        if (k >= z_.size()) throw BefehlsFehler{};
        return z_[k];
    }
    int Zahl(size_t k, int vorgabe) const { return common::GanzzahlLesen(A(k)).value_or(vorgabe); }

private:
    std::vector<std::wstring> z_;
};

// What a run hands to the reply.
struct Ausgang {
    SeitenId seite = 0;
    std::wstring ergebnis, variable;
};

void BrowserNoetig(WebKontext& k) {
    if (!k.BrowserBereit()) throw BefehlsFehler{};
}

// An arrangement named by a text; any other text keeps the current one. Then laid out.
void AnordnungAus(WebKontext& k, const std::wstring& name) {
    k.AnordnungAnwenden(AnordnungVonName(name).value_or(k.Anordnung()));
}

void Oeffnen(WebKontext& k, const Zeilen& z, Ausgang& aus) {
    BrowserNoetig(k);
    const std::wstring& name = z.A(1);
    if (!k.Seiten().WebVonName(name)) {
        k.BrowserOeffnen(name);
        k.AnordnungAnwenden(k.Anordnung());
    }
    const SeitenId seite = k.Seiten().WebVonName(name);
    AnordnungAus(k, z.A(3));
    if (!seite) return;
    aus.seite = seite;
    k.ZoomSetzen(seite, z.Zahl(4, 100));
    k.Navigieren(seite, z.A(2));
    k.RestWarten() = z.Zahl(5, 1000);
    k.Warten(1000);
}

void WarteBisGeladen(WebKontext& k, const Zeilen& z, Ausgang& aus) {
    BrowserNoetig(k);
    const SeitenId seite = k.Seiten().WebVonName(z.A(1));
    if (!seite) return;
    aus.seite = seite;
    k.RestWarten() = z.Zahl(2, 1000);
    k.Warten(1000);
}

void SeiteSchliessen(WebKontext& k, const Zeilen& z, Ausgang& aus) {
    const std::wstring& name = z.A(1);
    if (name == L"Alles") {
        // The reply goes out first; the macro that asked goes on.
        k.ModulBeenden(false);
        aus.seite = k.Seiten().AktiveSeite();
        return;
    }
    BrowserNoetig(k);
    const SeitenId seite = k.Seiten().WebVonName(name);
    if (!seite) return;
    k.BrowserSchliessen(k.Seiten().BrowserIndexVonWeb(seite));
    aus.seite = k.Seiten().AktiveSeite();
}

void UrlAbfragen(WebKontext& k, const Zeilen& z, Ausgang& aus) {
    BrowserNoetig(k);
    const SeitenId seite = k.Seiten().WebVonName(z.A(1));
    if (!seite) return;
    aus.seite = seite;
    const std::wstring url = k.AdressText(seite);
    aus.variable = z.A(2);
    aus.ergebnis = url;
}

void Zeile(WebKontext& k, const std::wstring& befehl, const Zeilen& z, Ausgang& aus) {
    if (befehl == kSchliessen) {
        k.ModulBeenden(true);
    } else if (befehl == L"Web_\u00D6ffnen") {
        Oeffnen(k, z, aus);
    } else if (befehl == L"Web_WarteBisGeladen") {
        WarteBisGeladen(k, z, aus);
    } else if (befehl == L"Web_Schlie\u00DFen") {
        SeiteSchliessen(k, z, aus);
    } else if (befehl == L"Web_Anordnung_Abfragen") {
        BrowserNoetig(k);
        const std::wstring name = AnordnungsName(k.Anordnung());
        aus.variable = z.A(1);
        aus.ergebnis = name;
    } else if (befehl == L"Web_Anordnung_Anpassen") {
        BrowserNoetig(k);
        AnordnungAus(k, z.A(1));
    } else if (befehl == L"Web_URL_Abfragen") {
        UrlAbfragen(k, z, aus);
    } else if (befehl == L"Web_CacheLeeren") {
        BrowserNoetig(k);
        k.CacheLeeren();
    } else if (!common::WebBefehlSuchen(befehl)) {
        // Not a command of the module: it ends as on "Schließen".
        k.ModulBeenden(true);
    }
}

}  // namespace

void BefehlAusfuehren(const std::wstring& befehlsText, WebKontext& k) {
    const Zeilen z(befehlsText);
    const std::wstring befehl = z.Befehl();
    if (befehl.empty()) return;
    if (befehl != L"Web_WarteBisGeladen") k.RestWarten() = -1;
    Ausgang aus;
    try {
        Zeile(k, befehl, z, aus);
    } catch (...) {
        // The row ends where it failed; what it set so far goes with the reply.
    }
    k.ErgebnisVorbereiten(aus.seite, befehl, aus.ergebnis, aus.variable);
}

}  // namespace tx::webmodule
