// The program's own reader and writer of INI text.
//
// Sections and keys are matched without regard to letter case (the program's
// case, GleichOhneGrossKlein), but are written as they were first given, so the key
// spellings of the settings file survive a round trip exactly. Sections and
// keys keep their file order. Values are trimmed of surrounding blanks and
// tabs when read, like the system's profile functions do; a value that would
// lose something by that (surrounding blanks, or surrounding quotes of its
// own) is written inside double quotes, and one pair of matching quotes
// around a value is removed when read.
//
// Sections and keys are found by their case-folded names in hash tables, so
// that reading and writing take time in proportion to the file's length
// however many keys it holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tx::shell {

class IniFile {
public:
    // Parses INI text. Lines may end in CRLF, LF or CR. Lines before the first
    // section, comment lines (";") and lines without "=" are ignored; a second
    // section of the same name is merged into the first; of two equal keys in a
    // section the first wins.
    static IniFile Parse(const std::wstring& text);
    // The whole file as text, sections in order, lines ended by CRLF.
    std::wstring Format() const;

    bool HasSection(const std::wstring& section) const;
    std::vector<std::wstring> Sections() const;
    // The keys of a section in file order (empty when the section is missing).
    std::vector<std::wstring> Keys(const std::wstring& section) const;

    std::optional<std::wstring> Find(const std::wstring& section, const std::wstring& key) const;
    std::wstring ReadString(const std::wstring& section, const std::wstring& key, const std::wstring& fallback) const;
    // A value that is not a whole decimal number within 32 bits gives the fallback.
    int ReadInteger(const std::wstring& section, const std::wstring& key, int fallback) const;
    // Stored as an integer: any non-zero number is true.
    bool ReadBool(const std::wstring& section, const std::wstring& key, bool fallback) const;

    void WriteString(const std::wstring& section, const std::wstring& key, const std::wstring& value);
    void WriteInteger(const std::wstring& section, const std::wstring& key, int value);
    void WriteBool(const std::wstring& section, const std::wstring& key, bool value);
    void EraseSection(const std::wstring& section);
    // Removes every key of a section but keeps the section in its place.
    void ClearSection(const std::wstring& section);

private:
    struct Entry {
        std::wstring key;
        std::wstring value;
    };
    struct Section {
        std::wstring name;
        std::vector<Entry> entries;
        std::unordered_map<std::wstring, size_t> index;  // case-folded key -> place in entries

        const Entry* FindEntry(const std::wstring& key) const;
        // The entry of the key, appended with an empty value when the section has none.
        Entry& EntryFor(std::wstring_view key, bool& added);
    };
    const Section* FindSection(const std::wstring& name) const;
    Section& SectionFor(const std::wstring& name);

    std::vector<Section> sections_;
    std::unordered_map<std::wstring, size_t> sectionIndex_;  // case-folded name -> place in sections_
};

}  // namespace tx::shell
