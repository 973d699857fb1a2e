/*
 * Turns INI text into sections and entries held in vectors, lets callers read and change them, and
 * writes them back as text. Beside the vectors stand hash indexes from folded name to position,
 * filled by SectionFor and EntryFor; code that removes elements has to bring the index back in
 * step. Parse takes off the quotes that Format adds, so a value with outer blanks comes back
 * unchanged.
 */
#include "shell/basis/ini_file.h"

#include "common/deutsch.h"
#include "common/notation.h"
#include "common/zahlen.h"

namespace tx::shell {

using namespace tx::common;
namespace {

constexpr std::wstring_view kBlanks = L" \t";

bool IsBlank(wchar_t c) { return kBlanks.find(c) != std::wstring_view::npos; }

std::wstring Trim(std::wstring_view s) { return Trimmen(s, kBlanks); }

std::wstring_view TrimView(std::wstring_view s) {
    const size_t a = s.find_first_not_of(kBlanks);
    if (a == std::wstring_view::npos) return {};
    // A first non-blank was found, so a last one exists too and the length is at least 1.
    return s.substr(a, s.find_last_not_of(kBlanks) - a + 1);
}

bool IsQuote(wchar_t c) { return c == L'"' || c == L'\''; }

// The length test keeps a lone quote character from counting as its own opening and closing mark.
bool Quoted(const std::wstring& v) { return v.size() >= 2 && IsQuote(v.front()) && v.back() == v.front(); }

std::wstring Unquote(const std::wstring& v) { return Quoted(v) ? v.substr(1, v.size() - 2) : v; }

// A value that reading would change is put inside double quotes.
std::wstring QuoteIfNeeded(const std::wstring& v) {
    if (v.empty()) return v;
    // Reading trims and then removes one pair of quotes, so one added pair protects against both:
    // 'x' with its own single quotes is written as "'x'" and read back as 'x'.
    if (IsBlank(v.front()) || IsBlank(v.back()) || Quoted(v)) return L"\"" + v + L"\"";
    return v;
}

// The name under which a section or key is looked up: equal for names that GleichOhneGrossKlein
// finds equal.
std::wstring Folded(std::wstring_view name) { return KleinSchreiben(name); }

// Line breaks inside names or values would break the file apart.
std::wstring OneLine(const std::wstring& s) {
    std::wstring out = s;
    for (auto& c : out)
        if (c == L'\r' || c == L'\n') c = L' ';
    return out;
}

}  // namespace

IniFile IniFile::Parse(const std::wstring& text) {
    IniFile ini;
    // Points into sections_, whose elements may move when it grows. It stays valid because
    // SectionFor, the one call in the loop that adds sections, also sets it anew.
    Section* current = nullptr;
    const std::wstring_view alles(text);
    size_t pos = 0;
    // A position equal to the size still gives one last, empty line; after it pos is size + 1 and
    // the loop ends.
    while (pos <= alles.size()) {
        size_t end = alles.find_first_of(L"\r\n", pos);
        if (end == std::wstring_view::npos) end = alles.size();
        const std::wstring_view line = TrimView(alles.substr(pos, end - pos));
        if (end < alles.size() && alles[end] == L'\r' && end + 1 < alles.size() && alles[end + 1] == L'\n') ++end;
        pos = end + 1;

        if (line.empty() || line[0] == L';') continue;
        if (line[0] == L'[') {
            size_t close = line.find(L']');
            // A header without its closing bracket is skipped, and the keys after it go to the
            // section before.
            if (close == std::wstring_view::npos) continue;
            // For "[ Form ]" the bracket is at 7, so the 6 characters from 1 on are taken and
            // trimmed to "Form"; text after the bracket is dropped.
            current = &ini.SectionFor(Trim(line.substr(1, close - 1)));
            continue;
        }
        if (!current) continue;
        size_t eq = line.find(L'=');
        if (eq == std::wstring_view::npos) continue;
        const std::wstring_view key = TrimView(line.substr(0, eq));
        if (key.empty()) continue;
        bool added = false;
        Entry& e = current->EntryFor(key, added);
        // Unquoting comes after trimming, so blanks inside the quotes survive.
        if (added) e.value = Unquote(std::wstring(TrimView(line.substr(eq + 1))));
    }
    return ini;
}

const IniFile::Entry* IniFile::Section::FindEntry(const std::wstring& key) const {
    const auto it = index.find(Folded(key));
    return it == index.end() ? nullptr : &entries[it->second];
}

// The reference holds until the next entry is added, since push_back may move the vector's
// elements.
IniFile::Entry& IniFile::Section::EntryFor(std::wstring_view key, bool& added) {
    // The current size is the place the new entry will take, so this comes before the push_back.
    // For a known key emplace changes nothing and gives the existing place.
    const auto [it, neu] = index.emplace(Folded(key), entries.size());
    added = neu;
    if (neu) entries.push_back({std::wstring(key), {}});
    return entries[it->second];
}

std::wstring IniFile::Format() const {
    size_t laenge = 0;
    for (const auto& s : sections_) {
        // 6 covers the brackets, the line end and the blank line before a section; the 5 below
        // covers the equals sign, two possible quotes and the line end.
        laenge += s.name.size() + 6;
        for (const auto& e : s.entries) laenge += e.key.size() + e.value.size() + 5;
    }
    std::wstring out;
    out.reserve(laenge);
    for (size_t s = 0; s < sections_.size(); ++s) {
        if (s > 0) out += L"\r\n";
        out.append(L"[").append(sections_[s].name).append(L"]\r\n");
        for (const auto& e : sections_[s].entries)
            out.append(e.key).append(L"=").append(QuoteIfNeeded(e.value)).append(L"\r\n");
    }
    return out;
}

const IniFile::Section* IniFile::FindSection(const std::wstring& name) const {
    const auto it = sectionIndex_.find(Folded(name));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

IniFile::Section& IniFile::SectionFor(const std::wstring& name) {
    const auto [it, neu] = sectionIndex_.emplace(Folded(name), sections_.size());
    if (neu) sections_.push_back({name, {}, {}});
    return sections_[it->second];
}

bool IniFile::HasSection(const std::wstring& section) const { return FindSection(section) != nullptr; }

std::vector<std::wstring> IniFile::Sections() const {
    std::vector<std::wstring> names;
    for (const auto& s : sections_) names.push_back(s.name);
    return names;
}

std::vector<std::wstring> IniFile::Keys(const std::wstring& section) const {
    std::vector<std::wstring> keys;
    if (const Section* s = FindSection(section))
        for (const auto& e : s->entries) keys.push_back(e.key);
    return keys;
}

std::optional<std::wstring> IniFile::Find(const std::wstring& section, const std::wstring& key) const {
    if (const Section* s = FindSection(section))
        if (const Entry* e = s->FindEntry(key)) return e->value;
    return std::nullopt;
}

std::wstring IniFile::ReadString(const std::wstring& section, const std::wstring& key,
                                 const std::wstring& fallback) const {
    auto v = Find(section, key);
    return v ? *v : fallback;
}

int IniFile::ReadInteger(const std::wstring& section, const std::wstring& key, int fallback) const {
    auto v = Find(section, key);
    if (!v) return fallback;
    auto value = GanzzahlLesen(*v);
    return value ? *value : fallback;
}

bool IniFile::ReadBool(const std::wstring& section, const std::wstring& key, bool fallback) const {
    // The fallback passes through as 1 or 0, so a missing or unreadable number gives it back
    // unchanged.
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
    Section& s = SectionFor(OneLine(section));
    bool added = false;
    // Unlike in Parse, a key that is already there gets the new value; its place and spelling
    // stay.
    s.EntryFor(OneLine(key), added).value = OneLine(value);
}

void IniFile::WriteInteger(const std::wstring& section, const std::wstring& key, int value) {
    WriteString(section, key, std::to_wstring(value));
}

void IniFile::WriteBool(const std::wstring& section, const std::wstring& key, bool value) {
    WriteString(section, key, value ? L"1" : L"0");
}

void IniFile::EraseSection(const std::wstring& section) {
    const auto it = sectionIndex_.find(Folded(section));
    if (it == sectionIndex_.end()) return;
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Erasing moves the later sections down by one: of A, B, C without B, C goes from 2 to 1. The
    // stored positions no longer fit, so the index is rebuilt.
    sectionIndex_.clear();
    for (size_t i = 0; i < sections_.size(); ++i) sectionIndex_.emplace(Folded(sections_[i].name), i);
}

void IniFile::ClearSection(const std::wstring& section) {
    const auto it = sectionIndex_.find(Folded(section));
    if (it == sectionIndex_.end()) return;
    Section& s = sections_[it->second];
    // Entries and index are emptied together; a position left in the index would point past the
    // end of entries.
    s.entries.clear();
    s.index.clear();
}

}  // namespace tx::shell
