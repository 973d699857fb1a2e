// The program log: hints, start-up failures and macro events, written to a
// text file or kept in memory for the protocol window.
#pragma once

#include <functional>
#include <string>

namespace tx::shell {

struct Zeitpunkt {
  int Jahr = 2000, Monat = 1, Tag = 1, Stunde = 0, Minute = 0, Sekunde = 0;
};

// "dd.mm.yyyy hh:mm:ss"
std::wstring ProtokollZeitstempel(const Zeitpunkt& z);

// Appends one entry to the in-memory log: the first entry stands alone, every
// later one follows an empty line and a line of 76 dots.
void ProtokollAnhaengen(std::wstring& log, const std::wstring& stamp, const std::wstring& text);

class Protokoll {
 public:
  struct Umgebung {
    std::function<Zeitpunkt()> Jetzt;
    // Appends one line (without line end) to a file; false when it failed.
    std::function<bool(const std::wstring& path, const std::wstring& line)> ZeileAnhaengen;
    // Called after the in-memory log changed.
    std::function<void(const std::wstring& log)> Geaendert;
  };

  explicit Protokoll(Umgebung umgebung) : umgebung_(std::move(umgebung)) {}

  bool Aktiviert = false;
  bool DirektSchreiben = false;
  std::wstring Datei;         // empty: PrgProtokoll.txt in the work folder
  std::wstring Arbeitsordner;  // with a trailing backslash

  // Never throws: a log that cannot be written drops the entry.
  void Schreiben(const std::wstring& text) noexcept;
  const std::wstring& Text() const { return text_; }
  void Leeren() { text_.clear(); }
  std::wstring DateiPfad() const;

 private:
  Umgebung umgebung_;
  std::wstring text_;
};

}  // namespace tx::shell
