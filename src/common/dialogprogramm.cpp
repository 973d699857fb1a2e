/*
 * Parses dialog requests, builds the one-line replies and tests files against search criteria.
 * DialogAnfrageLesen splits a request into command and fields, and DateiSucheLesen turns those
 * fields by position into a DateiSuche. EintragPasst then judges an entry by its metadata and
 * PhraseEnthalten judges a text, each on its own, so a caller that wants both conditions has to
 * ask both. An empty or zero criterion means "no restriction" throughout, which is why unreadable
 * dates and sizes come out as 0.
 */
#include "common/dialogprogramm.h"

#include "common/deutsch.h"
#include "common/notation.h"
#include "common/protokolltext.h"
#include "common/zahlen.h"

namespace tx::common {

namespace {

// A letter is recognised by having two different cases, so the letters known here are the ones the
// case tables in deutsch.cpp cover.
bool IstBuchstabeOderZiffer(wchar_t c) {
    return GrossBuchstabe(c) != KleinBuchstabe(c) || (c >= L'0' && c <= L'9') || c == L'_';
}

// A date and time field pair as a moment; 0 when the date is not set or cannot be read.
Zeitstempel ZeitpunktLesen(std::wstring_view datum, std::wstring_view zeit) {
    const std::optional<Kalenderdatum> d = DatumLesen(datum);
    if (!d) return 0;
    Tageszeit u;
    // The time is optional: without a readable one the date counts with the default Tageszeit.
    if (const std::optional<Tageszeit> z = UhrzeitLesen(zeit)) u = *z;
    return Zeitpunkt(d->Jahr, d->Monat, d->Tag, u.Stunde, u.Minute, u.Sekunde);
}

// Both bounds are strict, so a value equal to a bound fails; a bound of 0 is skipped.
bool Innerhalb(Zeitstempel wert, Zeitstempel vor, Zeitstempel nach) {
    if (vor && !(wert < vor)) return false;
    if (nach && !(wert > nach)) return false;
    return true;
}

// A path filter: a wildcard pattern against the whole path, or else a part of it.
bool FilterPasst(const std::wstring& filter, const std::wstring& pfad) {
    // With a wildcard the pattern must cover the whole path, so a folder name in the middle needs
    // "*" on both sides; without one any part of the path is enough.
    if (filter.find_first_of(L"*?") != std::wstring::npos) return MaskePasst(filter, pfad);
    return GrossSchreiben(pfad).find(GrossSchreiben(filter)) != std::wstring::npos;
}

}  // namespace

std::wstring DialogprogrammAnfrage::Wert(size_t i) const { return ProtokollFeldWert(Roh(i)); }

const std::wstring& DialogprogrammAnfrage::Roh(size_t i) const {
    // The shared empty string lets the function return a reference even beyond the last field.
    static const std::wstring leer;
    return i < Felder.size() ? Felder[i] : leer;
}

std::wstring DialogprogrammAnfrage::Ergebnis() const { return Felder.empty() ? std::wstring() : Felder.back(); }

// The first line is the command. Just one closing "0" is removed, so the lines X, a, 0, 0 give the
// fields "a" and "0": a last field that is itself "0" survives if the closing line was sent. An
// empty text gives an empty request.
DialogprogrammAnfrage DialogAnfrageLesen(std::wstring_view text) {
    DialogprogrammAnfrage a;
    std::vector<std::wstring> zeilen = ProtokollTextZerlegen(text);
    if (zeilen.empty()) return a;
    a.Befehl = zeilen.front();
    zeilen.erase(zeilen.begin());
    // The request ends with a line "0" after its fields.
    if (!zeilen.empty() && zeilen.back() == L"0") zeilen.pop_back();
    a.Felder = std::move(zeilen);
    return a;
}

std::wstring DialogAntwort(std::wstring_view wert, std::wstring_view variable) {
    return ProtokollTextBauen({L"KXDialog_Ergebnis", std::wstring(wert), std::wstring(variable)}, true);
}

std::wstring DateiSuchAntwort(const std::vector<std::wstring>& dateien) {
    std::wstring liste;
    // The line break goes between the files, not after the last one.
    for (size_t i = 0; i < dateien.size(); ++i) liste += (i ? L"\r\n" : L"") + dateien[i];
    return ProtokollTextBauen({L"KXInterneDateiSuche", liste}, true);
}

bool JaFeld(std::wstring_view feld) { return GrossSchreiben(Trimmen(feld)) == L"JA"; }

std::vector<MenueEintrag> MenueLesen(std::wstring_view konfiguration) {
    std::vector<MenueEintrag> menue;
    for (const std::wstring& zeile : ProtokollTextZerlegen(ZeilenumbruchWandeln(konfiguration, 1))) {
        const std::wstring text = Trimmen(zeile);
        if (text.empty()) continue;
        // Compared after trimming, so a dash with blanks around it is a separator too.
        if (text == L"-")
            menue.push_back({L"", true});
        else
            menue.push_back({text, false});
    }
    return menue;
}

std::vector<std::wstring> ListeTeilen(std::wstring_view text) {
    std::vector<std::wstring> liste;
    std::wstring teil;
    // Closes the current part at ";" and at each line end: "a; b" followed by a line "c" gives a,
    // b, c, and ";;" adds nothing.
    auto abschliessen = [&] {
        std::wstring t = Trimmen(teil);
        if (!t.empty()) liste.push_back(std::move(t));
        teil.clear();
    };
    for (const std::wstring& zeile : ProtokollTextZerlegen(ZeilenumbruchWandeln(text, 1))) {
        for (wchar_t c : zeile) {
            if (c == L';')
                abschliessen();
            else
                teil += c;
        }
        abschliessen();
    }
    return liste;
}

bool MaskePasst(std::wstring_view maske, std::wstring_view name) {
    if (maske == L"*.*" || maske == L"*") return true;
    const std::wstring m = GrossSchreiben(maske), n = GrossSchreiben(name);
    // Iterative match with one back-track point for the last "*".
    size_t i = 0, j = 0, stern = std::wstring::npos, merke = 0;
    while (j < n.size()) {
        if (i < m.size() && (m[i] == L'?' || m[i] == n[j])) {
            ++i, ++j;
        } else if (i < m.size() && m[i] == L'*') {
            // The star first stands for nothing; its place and the name position are kept for a
            // later retry.
            stern = i++;
            merke = j;
        } else if (stern != std::wstring::npos) {
            // On a mismatch the last star swallows one more character and matching resumes behind
            // it. For "*ab" against "aab" the first try fails at the second "a"; the retry from
            // position 1 matches "ab".
            i = stern + 1;
            j = ++merke;
        } else {
            return false;
        }
    }
    while (i < m.size() && m[i] == L'*') ++i;
    // "name.*" also takes "name" without an extension.
    if (i + 2 == m.size() && m[i] == L'.' && m[i + 1] == L'*') return true;
    return i == m.size();
}

Zeitstempel Zeitpunkt(int jahr, int monat, int tag, int stunde, int minute, int sekunde) {
    // Two decimal digits per part keep the order of moments: 5 March 2024, 14:07:09 becomes
    // 20240305140709. The widening comes first because the result does not fit 32 bits.
    return ((((static_cast<int64_t>(jahr) * 100 + monat) * 100 + tag) * 100 + stunde) * 100 + minute) * 100 + sekunde;
}

// Each unit step is a factor of 1024, so "3" and "MB" give 3145728; an unknown unit counts as
// bytes. Zero and negative numbers give 0, which the search takes as no bound.
uint64_t GroesseInBytes(std::wstring_view zahl, std::wstring_view einheit) {
    const std::optional<int64_t> n = Ganzzahl64Lesen(Trimmen(zahl));
    if (!n || *n <= 0) return 0;
    const std::wstring e = GrossSchreiben(Trimmen(einheit));
    int stufen = 0;
    if (e == L"KB")
        stufen = 1;
    else if (e == L"MB")
        stufen = 2;
    else if (e == L"GB")
        stufen = 3;
    else if (e == L"TB")
        stufen = 4;
    uint64_t wert = static_cast<uint64_t>(*n);
    for (int i = 0; i < stufen; ++i) {
        // Past this limit the shift would lose high bits, so the size stays at the largest value
        // instead.
        if (wert > (UINT64_MAX >> 10)) return UINT64_MAX;
        wert <<= 10;
    }
    return wert;
}

DateiSuche DateiSucheLesen(const DialogprogrammAnfrage& a) {
    DateiSuche s;
    s.Masken = ListeTeilen(a.Wert(0));
    // EintragPasst rejects everything when there is no mask, so an empty field has to become "all
    // files".
    if (s.Masken.empty()) s.Masken.push_back(L"*.*");
    s.Orte = ListeTeilen(a.Wert(1));
    s.Unterordner = JaFeld(a.Wert(2));
    s.Phrase = a.Wert(3);
    s.GanzesWort = JaFeld(a.Wert(4));
    s.GrossKlein = JaFeld(a.Wert(5));
    s.ErstelltVor = ZeitpunktLesen(a.Wert(6), a.Wert(7));
    s.ErstelltNach = ZeitpunktLesen(a.Wert(8), a.Wert(9));
    s.GeaendertVor = ZeitpunktLesen(a.Wert(10), a.Wert(11));
    s.GeaendertNach = ZeitpunktLesen(a.Wert(12), a.Wert(13));
    s.ZugriffVor = ZeitpunktLesen(a.Wert(14), a.Wert(15));
    s.ZugriffNach = ZeitpunktLesen(a.Wert(16), a.Wert(17));
    s.GroesseMin = GroesseInBytes(a.Wert(18), a.Wert(19));
    s.GroesseMax = GroesseInBytes(a.Wert(20), a.Wert(21));
    s.Attribute = Trimmen(a.Wert(22));
    for (const std::wstring& f : ListeTeilen(a.Wert(23))) {
        // A leading ">" marks a path that must match, the rest are exclusions. ListeTeilen drops
        // empty parts, so there is a first character to look at.
        if (f.front() == L'>') {
            const std::wstring rest = Trimmen(std::wstring_view(f).substr(1));
            if (!rest.empty()) s.Einschliessen.push_back(rest);
        } else {
            s.Ausschliessen.push_back(f);
        }
    }
    s.AbbruchTreffer = GanzzahlLesen(Trimmen(a.Wert(24))).value_or(0);
    if (s.AbbruchTreffer < 0) s.AbbruchTreffer = 0;
    s.Ergebnis = a.Roh(25);
    return s;
}

bool EintragPasst(const DateiSuche& s, const DateiEintrag& e) {
    bool name = false;
    for (const std::wstring& m : s.Masken) name = name || MaskePasst(m, e.Name);
    if (!name) return false;
    if (!Innerhalb(e.Erstellt, s.ErstelltVor, s.ErstelltNach) ||
        !Innerhalb(e.Geaendert, s.GeaendertVor, s.GeaendertNach) || !Innerhalb(e.Zugriff, s.ZugriffVor, s.ZugriffNach))
        return false;
    // Folders are not measured against the size bounds. For files both bounds are inclusive.
    if (!e.Ordner) {
        if (s.GroesseMin && e.Groesse < s.GroesseMin) return false;
        if (s.GroesseMax && e.Groesse > s.GroesseMax) return false;
    }
    // One digit per attribute: 0 must not be set, 1 must be set, anything else either.
    static const uint32_t kBits[15] = {0x20,  0x1,    0x10,  0x80,   0x4,   0x2,   0x1000, 0x10000,
                                       0x800, 0x4000, 0x100, 0x2000, 0x400, 0x200, 0x40};
    for (size_t i = 0; i < 15; ++i) {
        // Digits missing at the end count as "2", either state.
        const wchar_t z = i < s.Attribute.size() ? s.Attribute[i] : L'2';
        // Windows reports "normal" only for an entry without any other attribute.
        const bool gesetzt = kBits[i] == 0x80 ? (e.Attribute & ~0x80u) == 0 : (e.Attribute & kBits[i]) != 0;
        if ((z == L'0' && gesetzt) || (z == L'1' && !gesetzt)) return false;
    }
    // Exclusions are tested first and win over a matching inclusion; inclusions restrict only when
    // there is at least one.
    for (const std::wstring& f : s.Ausschliessen)
        if (FilterPasst(f, e.Pfad)) return false;
    if (!s.Einschliessen.empty()) {
        bool drin = false;
        for (const std::wstring& f : s.Einschliessen) drin = drin || FilterPasst(f, e.Pfad);
        if (!drin) return false;
    }
    return true;
}

bool PhraseEnthalten(const DateiSuche& s, std::wstring_view text) {
    if (s.Phrase.empty()) return true;
    const std::wstring t = s.GrossKlein ? std::wstring(text) : GrossSchreiben(text);
    const std::wstring p = s.GrossKlein ? s.Phrase : GrossSchreiben(s.Phrase);
    // Moving on by one character also finds overlapping hits. A whole-word search goes on after a
    // hit inside a word: "Ann" in "Anna, Ann" fails at 0, where "a" follows, and succeeds at 6, at
    // the end of the text.
    for (size_t pos = t.find(p); pos != std::wstring::npos; pos = t.find(p, pos + 1)) {
        if (!s.GanzesWort) return true;
        const bool links = pos == 0 || !IstBuchstabeOderZiffer(t[pos - 1]);
        const bool rechts = pos + p.size() >= t.size() || !IstBuchstabeOderZiffer(t[pos + p.size()]);
        if (links && rechts) return true;
    }
    return false;
}

}  // namespace tx::common
