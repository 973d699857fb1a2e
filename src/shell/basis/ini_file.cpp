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

bool IsQuote(wchar_t c) { return c == L'"' || c == L'\''; }

bool Quoted(const std::wstring& v) { return v.size() >= 2 && IsQuote(v.front()) && v.back() == v.front(); }

std::wstring Unquote(const std::wstring& v) { return Quoted(v) ? v.substr(1, v.size() - 2) : v; }

// A value that reading would change is put inside double quotes.
std::wstring QuoteIfNeeded(const std::wstring& v) {
    if (v.empty()) return v;
    if (IsBlank(v.front()) || IsBlank(v.back()) || Quoted(v)) return L"\"" + v + L"\"";
    return v;
}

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
    Section* current = nullptr;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find_first_of(L"\r\n", pos);
        if (end == std::wstring::npos) end = text.size();
        std::wstring line = Trim(text.substr(pos, end - pos));
        if (end < text.size() && text[end] == L'\r' && end + 1 < text.size() && text[end + 1] == L'\n') ++end;
        pos = end + 1;

        if (line.empty() || line[0] == L';') continue;
        if (line[0] == L'[') {
            size_t close = line.find(L']');
            if (close == std::wstring::npos) continue;
            current = &ini.SectionFor(Trim(line.substr(1, close - 1)));
            continue;
        }
        if (!current) continue;
        size_t eq = line.find(L'=');
        if (eq == std::wstring::npos) continue;
        std::wstring key = Trim(line.substr(0, eq));
        if (key.empty()) continue;
        bool known = false;
        for (const auto& e : current->entries)
            if (GleichOhneGrossKlein(e.key, key)) known = true;
        if (!known) current->entries.push_back({key, Unquote(Trim(line.substr(eq + 1)))});
    }
    return ini;
}

std::wstring IniFile::Format() const {
    std::wstring out;
    for (size_t s = 0; s < sections_.size(); ++s) {
        if (s > 0) out += L"\r\n";
        out += L"[" + sections_[s].name + L"]\r\n";
        for (const auto& e : sections_[s].entries) out += e.key + L"=" + QuoteIfNeeded(e.value) + L"\r\n";
    }
    return out;
}

const IniFile::Section* IniFile::FindSection(const std::wstring& name) const {
    for (const auto& s : sections_)
        if (GleichOhneGrossKlein(s.name, name)) return &s;
    return nullptr;
}

IniFile::Section& IniFile::SectionFor(const std::wstring& name) {
    for (auto& s : sections_)
        if (GleichOhneGrossKlein(s.name, name)) return s;
    sections_.push_back({name, {}});
    return sections_.back();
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
        for (const auto& e : s->entries)
            if (GleichOhneGrossKlein(e.key, key)) return e.value;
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
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value) {
    Section& s = SectionFor(OneLine(section));
    std::wstring k = OneLine(key);
    std::wstring v = OneLine(value);
    for (auto& e : s.entries)
        if (GleichOhneGrossKlein(e.key, k)) {
            e.value = v;
            return;
        }
    s.entries.push_back({k, v});
}

void IniFile::WriteInteger(const std::wstring& section, const std::wstring& key, int value) {
    WriteString(section, key, std::to_wstring(value));
}

void IniFile::WriteBool(const std::wstring& section, const std::wstring& key, bool value) {
    WriteString(section, key, value ? L"1" : L"0");
}

void IniFile::EraseSection(const std::wstring& section) {
    for (auto it = sections_.begin(); it != sections_.end(); ++it)
        if (GleichOhneGrossKlein(it->name, section)) {
            sections_.erase(it);
            return;
        }
}

void IniFile::ClearSection(const std::wstring& section) {
    for (auto& s : sections_)
        if (GleichOhneGrossKlein(s.name, section)) s.entries.clear();
}

}  // namespace tx::shell
