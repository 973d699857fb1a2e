/*
 * Runs one macro request, whose first line names the command and whose further lines are its
 * arguments, and hands the outcome on as a reply. BefehlAusfuehren splits the text and calls
 * Zeile, which passes what it does not handle to ZeileDesFensters. The work on pages goes through
 * WebKontext, and the command functions give back their page, variable and result through one
 * shared Ausgang. They return early when the page is unknown and throw when the browser or an
 * argument line is missing; both ways still lead to ErgebnisVorbereiten. A command that wants the
 * reply to wait must set RestWarten before that call.
 */
#include "webmodule/befehlslauf.h"

#include <vector>

#include "common/textdatei.h"
#include "common/webbefehle.h"
#include "common/zahlen.h"
#include "webmodule/antwort.h"

namespace tx::webmodule {

namespace {

// The letter is written as an escape, so the comparison does not depend on the encoding of the
// source file.
const std::wstring kSchliessen = L"Schlie\u00DFen";

// The lines of a request with one empty line appended; reading a line it does not have is an error.
class Zeilen {
public:
    // The extra line makes z_.front() valid even for an empty request and lets the last argument
    // be left out. With a command and one argument, A(2) is empty and A(3) throws.
    explicit Zeilen(const std::wstring& text) : z_(common::ZeilenTeilen(text)) { z_.emplace_back(); }
    const std::wstring& Befehl() const { return z_.front(); }
    // Argument k (from 1).
    const std::wstring& A(size_t k) const {
        if (k >= z_.size()) throw BefehlsFehler{};
        return z_[k];
    }
    // The default stands in for a line that is no integer, not for a line that is missing: A(k)
    // still throws then.
    int Zahl(size_t k, int vorgabe) const { return common::GanzzahlLesen(A(k)).value_or(vorgabe); }

private:
    std::vector<std::wstring> z_;
};

// What a run hands to the reply.
struct Ausgang {
    SeitenId seite = 0;
    std::wstring ergebnis, variable;
};

void ZeileDesFensters(WebKontext& k, const std::wstring& befehl, const Zeilen& z, Ausgang& aus);

void BrowserNoetig(WebKontext& k) {
    if (!k.BrowserBereit()) throw BefehlsFehler{};
}

// An arrangement named by a text; any other text keeps the current one. Then laid out.
void AnordnungAus(WebKontext& k, const std::wstring& name) {
    k.AnordnungAnwenden(AnordnungVonName(name).value_or(k.Anordnung()));
}

// The page named by A1, also as the page the reply goes with; 0 when there is none.
SeitenId SeiteVon(WebKontext& k, const Zeilen& z, Ausgang& aus) {
    // aus.seite is filled before the command does its work, so the reply goes with the page even
    // when a later step throws.
    BrowserNoetig(k);
    const SeitenId seite = k.Seiten().WebVonName(z.A(1));
    if (seite) aus.seite = seite;
    return seite;
}

// The page named by A1, made (and the pages laid out) when it is missing.
SeitenId SeiteAnlegen(WebKontext& k, const Zeilen& z) {
    BrowserNoetig(k);
    const std::wstring& name = z.A(1);
    if (!k.Seiten().WebVonName(name)) {
        k.BrowserOeffnen(name);
        k.AnordnungAnwenden(k.Anordnung());
    }
    // Looked up again after opening, so the caller gets 0 when no page of that name came into
    // being.
    return k.Seiten().WebVonName(name);
}

// A2 is the address, A3 the arrangement, A4 the zoom and A5 the wait in milliseconds. The
// arrangement is applied even when there is no page. The arguments are read as they are needed:
// with only A1 to A3 given, A4 reads as the appended empty line, and A5 throws after navigation
// has begun, so RestWarten stays -1.
void Oeffnen(WebKontext& k, const Zeilen& z, Ausgang& aus) {
    const SeitenId seite = SeiteAnlegen(k, z);
    AnordnungAus(k, z.A(3));
    if (!seite) return;
    aus.seite = seite;
    k.ZoomSetzen(seite, z.Zahl(4, 100));
    k.Navigieren(seite, z.A(2));
    k.RestWarten() = z.Zahl(5, 1000);
    k.Warten(1000);
}

void WarteBisGeladen(WebKontext& k, const Zeilen& z, Ausgang& aus) {
    if (!SeiteVon(k, z, aus)) return;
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
    // BrowserSchliessen takes the browser's index, not the page id, so the id is translated while
    // the page still exists.
    k.BrowserSchliessen(k.Seiten().BrowserIndexVonWeb(seite));
    // Asked after closing, so the reply goes with the page that is active then and not with the
    // closed one.
    aus.seite = k.Seiten().AktiveSeite();
}

// The address is read before the variable is named. If reading throws, aus.variable stays empty
// and ErgebnisText builds the bare reply without command or result. The other queries keep the
// same order.
void UrlAbfragen(WebKontext& k, const Zeilen& z, Ausgang& aus) {
    const SeitenId seite = SeiteVon(k, z, aus);
    if (!seite) return;
    const std::wstring url = k.AdressText(seite);
    aus.variable = z.A(2);
    aus.ergebnis = url;
}

// A query whose result is one text of the page: variable A2.
void TextAbfragen(WebKontext& k, const Zeilen& z, Ausgang& aus, WebKontext::Inhalt was) {
    const SeitenId seite = SeiteVon(k, z, aus);
    if (!seite) return;
    std::wstring text;
    // Only the title turns a BefehlsFehler into an empty result, and its variable is still named
    // in the reply. For the other texts the error leaves the function before A2 is read, so the
    // reply names no variable.
    if (was == WebKontext::Inhalt::Titel) {
        // A title that cannot be read is an empty one.
        try {
            text = k.TextLesen(seite, was);
        } catch (const BefehlsFehler&) {
        }
    } else {
        text = k.TextLesen(seite, was);
    }
    aus.variable = z.A(2);
    aus.ergebnis = text;
}

void Ausfuehren(WebKontext& k, const Zeilen& z, Ausgang& aus, WebKontext::Aktion a) {
    if (const SeitenId seite = SeiteVon(k, z, aus)) k.SeiteAusfuehren(seite, a);
}

// Collects A2 to A26, 25 texts with A2 at index 0, and passes A28 and A29 separately. A27 is left
// out because the callers use it themselves, as what to query or which action to run. A request
// that ends before A28 throws here, before any element is touched.
ElementSuchDaten Kriterien(const Zeilen& z) {
    std::vector<std::wstring> a;
    for (size_t i = 2; i <= 26; ++i) a.push_back(z.A(i));
    return KriterienLesen(a, z.A(28), z.A(29));
}

void ElementAbfragen(WebKontext& k, const Zeilen& z, Ausgang& aus) {
    const SeitenId seite = SeiteVon(k, z, aus);
    if (!seite) return;
    const ElementSuchDaten kriterien = Kriterien(z);
    // Without a hit or a value the variable is emptied.
    const std::wstring wert = k.ElementAbfragen(seite, kriterien, z.A(27)).value_or(L"");
    aus.variable = z.A(30);
    aus.ergebnis = wert;
}

void ElementAnpassen(WebKontext& k, const Zeilen& z, Ausgang& aus) {
    const SeitenId seite = SeiteVon(k, z, aus);
    if (!seite) return;
    const ElementSuchDaten kriterien = Kriterien(z);
    // An action name that is not known ends the command without a change to the page. A30 is read
    // only when the action is not a click, so a click request may end without that line, while the
    // other actions throw if it is missing.
    const auto aktion = ElementAktionVon(z.A(27));
    if (!aktion) return;
    k.ElementAnpassen(seite, kriterien, *aktion, *aktion == ElementAktion::Klick ? L"" : NeuerWert(z.A(30)));
}

// Names are compared exactly, including case. The two tables cover the commands that differ only
// in the text read or the action run; commands with arguments of their own follow as single
// branches. The call at the end must stay last, because ZeileDesFensters ends the module for a
// name that WebBefehlSuchen does not find either.
void Zeile(WebKontext& k, const std::wstring& befehl, const Zeilen& z, Ausgang& aus) {
    using T = WebKontext::Inhalt;
    using A = WebKontext::Aktion;
    static const std::pair<const wchar_t*, T> kTexte[] = {
        {L"Web_Titel_Abfragen", T::Titel}, {L"Web_Text_Abfragen", T::Text},
        {L"Web_HTMLCode_Abfragen", T::HTML}, {L"Web_Links_Abfragen", T::Links},
        {L"Web_StatusText_Abfragen", T::Status},
    };
    static const std::pair<const wchar_t*, A> kAktionen[] = {
        {L"Web_Stopp", A::Stopp},
        {L"Web_Aktualisieren", A::Aktualisieren},
        {L"Web_Zur\u00FCck", A::Zurueck},
        {L"Web_Vorw\u00E4rts", A::Vorwaerts},
        {L"Web_AllesMarkieren", A::AllesMarkieren},
        {L"Web_MarkierungEntfernen", A::MarkierungEntfernen},
        {L"Web_Ausschneiden", A::Ausschneiden},
        {L"Web_Kopieren", A::Kopieren},
        {L"Web_Einf\u00FCgen", A::Einfuegen},
        {L"Web_L\u00F6schen", A::Loeschen},
    };
    for (const auto& [name, was] : kTexte)
        if (befehl == name) return TextAbfragen(k, z, aus, was);
    for (const auto& [name, a] : kAktionen)
        if (befehl == name) return Ausfuehren(k, z, aus, a);
    if (befehl == L"Web_Element_Abfragen") return ElementAbfragen(k, z, aus);
    if (befehl == L"Web_Element_Anpassen") return ElementAnpassen(k, z, aus);
    if (befehl == L"Web_Zoom_Abfragen") {
        const SeitenId seite = SeiteVon(k, z, aus);
        if (!seite) return;
        const int zoom = k.Zoom(seite);
        aus.variable = z.A(2);
        aus.ergebnis = std::to_wstring(zoom);
        return;
    }
    if (befehl == L"Web_Zoom_Anpassen") {
        const SeitenId seite = SeiteVon(k, z, aus);
        if (!seite) return;
        // A text that is no integer keeps the zoom.
        if (const auto zoom = common::GanzzahlLesen(z.A(2))) k.ZoomSetzen(seite, *zoom);
        return;
    }
    if (befehl == L"Web_Auswahl_Abfragen") {
        const SeitenId seite = SeiteVon(k, z, aus);
        if (!seite) return;
        // Only the exact text "HTML" selects the markup; any other A2, such as "html" or an empty
        // line, gives plain text.
        const std::wstring text = k.TextLesen(seite, z.A(2) == L"HTML" ? T::AuswahlHTML : T::AuswahlText);
        aus.variable = z.A(3);
        aus.ergebnis = text;
        return;
    }
    if (befehl == L"Web_Auswahl_Anpassen") {
        if (const SeitenId seite = SeiteVon(k, z, aus)) k.AuswahlErsetzen(seite, z.A(3), z.A(2) == L"HTML");
        return;
    }
    if (befehl == L"Web_Bild") {
        const SeitenId seite = SeiteVon(k, z, aus);
        if (!seite) return;
        const std::wstring datei = k.BildSpeichern(seite);
        aus.variable = z.A(2);
        aus.ergebnis = datei;
        return;
    }
    if (befehl == L"Web_Gr\u00F6\u00DFe") {
        // Acts on the window and not on a page, so aus.seite stays 0 and the reply is tied to no
        // page.
        BrowserNoetig(k);
        k.FensterGroesse(GroessePlanen(z.A(1), z.A(2), z.A(3), z.A(4), z.A(5)));
        return;
    }
    if (befehl == L"Web_WortXY_Abfragen") {
        const SeitenId seite = SeiteVon(k, z, aus);
        if (!seite) return;
        // A coordinate that is no integer counts as 0.
        const std::wstring wort =
            k.WortBei(seite, common::GanzzahlLesen(z.A(2)).value_or(0), common::GanzzahlLesen(z.A(3)).value_or(0));
        aus.variable = z.A(4);
        aus.ergebnis = wort;
        return;
    }
    if (befehl == L"Web_Download") {
        if (const SeitenId seite = SeiteVon(k, z, aus)) k.Herunterladen(seite, z.A(2), z.A(3));
        return;
    }
    if (befehl == L"Web_Optionen") {
        // Sound has no option of the browser's: A4 changes nothing.
        if (const SeitenId seite = SeiteAnlegen(k, z)) {
            // SeiteAnlegen, unlike SeiteVon, does not fill aus.seite, so it is set here.
            aus.seite = seite;
            k.Optionen(seite, JaNein(z.A(2)), JaNein(z.A(3)), JaNein(z.A(5)));
        }
        return;
    }
    if (befehl == L"Web_Fokus") {
        using F = WebKontext::FokusZiel;
        static const std::pair<const wchar_t*, F> kZiele[] = {
            {L"Dokument", F::Dokument}, {L"Body", F::Body}, {L"Parent", F::Parent}, {L"Browser", F::Browser}};
        const SeitenId seite = SeiteVon(k, z, aus);
        if (!seite) return;
        // The target names differ from each other, so at most one matches; an unknown target
        // leaves the focus alone.
        for (const auto& [name, ziel] : kZiele)
            if (z.A(2) == name) k.FokusSetzen(seite, ziel);
        return;
    }
    if (IstDialogBefehl(befehl)) {
        // The dialog follows the reply, for the page it goes with.
        SeiteVon(k, z, aus);
        return;
    }
    ZeileDesFensters(k, befehl, z, aus);
}

// Takes the commands that Zeile did not match. A name that WebBefehlSuchen knows but that has no
// branch here does nothing and still gets its reply.
void ZeileDesFensters(WebKontext& k, const std::wstring& befehl, const Zeilen& z, Ausgang& aus) {
    // This is the bare word without the "Web_" prefix and ends the module; "Web_Schließen" further
    // down closes a page, or everything for "Alles".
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
    // An empty first line gets no reply at all and leaves RestWarten as it was.
    if (befehl.empty()) return;
    // Clears a wait left by an earlier command, so a reply waits only when its own command sets a
    // new value. Web_WarteBisGeladen is exempt and writes its own value once its page is found.
    if (befehl != L"Web_WarteBisGeladen") k.RestWarten() = -1;
    Ausgang aus;
    try {
        Zeile(k, befehl, z, aus);
    } catch (...) {
        // The row ends where it failed; what it set so far goes with the reply.
    }
    // Stands outside the try block, and aus is declared before it, so a command that threw is
    // answered too, with whatever page, variable and result it had reached.
    k.ErgebnisVorbereiten(aus.seite, befehl, aus.ergebnis, aus.variable);
}

}  // namespace tx::webmodule
