#include "shell/protokoll.h"

namespace tx::shell {
namespace {

std::wstring Zwei(int v) {
  std::wstring s = std::to_wstring(v);
  return s.size() < 2 ? L"0" + s : s;
}

std::wstring Vier(int v) {
  std::wstring s = std::to_wstring(v);
  while (s.size() < 4) s = L"0" + s;
  return s;
}

}  // namespace

std::wstring ProtokollZeitstempel(const Zeitpunkt& z) {
  return Zwei(z.Tag) + L"." + Zwei(z.Monat) + L"." + Vier(z.Jahr) + L" " + Zwei(z.Stunde) + L":" +
         Zwei(z.Minute) + L":" + Zwei(z.Sekunde);
}

void ProtokollAnhaengen(std::wstring& log, const std::wstring& stamp, const std::wstring& text) {
  if (!log.empty()) log += L"\r\n" + std::wstring(76, L'.') + L"\r\n";
  log += stamp + L"   " + text + L"\r\n";
}

std::wstring Protokoll::DateiPfad() const {
  return Datei.empty() ? Arbeitsordner + L"PrgProtokoll.txt" : Datei;
}

void Protokoll::Schreiben(const std::wstring& text) noexcept {
  if (!Aktiviert) return;
  try {
    const std::wstring stamp = ProtokollZeitstempel(umgebung_.Jetzt ? umgebung_.Jetzt() : Zeitpunkt{});
    if (DirektSchreiben) {
      if (umgebung_.ZeileAnhaengen) umgebung_.ZeileAnhaengen(DateiPfad(), stamp + L"   " + text);
      return;
    }
    ProtokollAnhaengen(text_, stamp, text);
    if (umgebung_.Geaendert) umgebung_.Geaendert(text_);
  } catch (...) {
    // The log is a witness, not a participant: its failures end nothing.
  }
}

}  // namespace tx::shell
