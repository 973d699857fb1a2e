/*
 * Finds and ends processes by name and looks up CSIDL numbers. ProzessBeenden relies on
 * ProzessSuchen for the id, so both match names alike and report an unreadable list in the same
 * way. The process list is read anew from the platform for each search, and nothing is kept
 * between calls.
 */
#include "interpreter/system/dateiroutinen.h"

#include "common/deutsch.h"
#include "interpreter/kern/platform.h"

namespace tx::interpreter {

namespace {

struct CsidlName {
    const wchar_t* name;
    int wert;
};

// CSIDL_DESKTOP has the value 0, so 0 is a valid result of the lookup and cannot stand for an
// unknown name.
const CsidlName kCsidl[] = {
    {L"CSIDL_ADMINTOOLS", 0x0030},
    {L"CSIDL_ALTSTARTUP", 0x001d},
    {L"CSIDL_APPDATA", 0x001a},
    {L"CSIDL_CDBURN_AREA", 0x003b},
    {L"CSIDL_COMMON_ADMINTOOLS", 0x002f},
    {L"CSIDL_COMMON_ALTSTARTUP", 0x001e},
    {L"CSIDL_COMMON_APPDATA", 0x0023},
    {L"CSIDL_COMMON_DESKTOPDIRECTORY", 0x0019},
    {L"CSIDL_COMMON_DOCUMENTS", 0x002e},
    {L"CSIDL_COMMON_FAVORITES", 0x001f},
    {L"CSIDL_COMMON_MUSIC", 0x0035},
    {L"CSIDL_COMMON_PICTURES", 0x0036},
    {L"CSIDL_COMMON_PROGRAMS", 0x0017},
    {L"CSIDL_COMMON_STARTMENU", 0x0016},
    {L"CSIDL_COMMON_STARTUP", 0x0018},
    {L"CSIDL_COMMON_TEMPLATES", 0x002d},
    {L"CSIDL_COMMON_VIDEO", 0x0037},
    {L"CSIDL_COOKIES", 0x0021},
    {L"CSIDL_DESKTOP", 0x0000},
    {L"CSIDL_DESKTOPDIRECTORY", 0x0010},
    {L"CSIDL_FAVORITES", 0x0006},
    {L"CSIDL_FLAG_DONT_UNEXPAND", 0x2000},
    {L"CSIDL_FLAG_DONT_VERIFY", 0x4000},
    {L"CSIDL_FONTS", 0x0014},
    {L"CSIDL_HISTORY", 0x0022},
    {L"CSIDL_INTERNET_CACHE", 0x0020},
    {L"CSIDL_LOCAL_APPDATA", 0x001c},
    {L"CSIDL_MYMUSIC", 0x000d},
    {L"CSIDL_MYPICTURES", 0x0027},
    {L"CSIDL_MYVIDEO", 0x000e},
    {L"CSIDL_NETHOOD", 0x0013},
    {L"CSIDL_PERSONAL", 0x0005},
    {L"CSIDL_PRINTHOOD", 0x001b},
    {L"CSIDL_PROFILE", 0x0028},
    {L"CSIDL_PROGRAM_FILES", 0x0026},
    {L"CSIDL_PROGRAM_FILES_COMMON", 0x002b},
    {L"CSIDL_PROGRAMS", 0x0002},
    {L"CSIDL_RECENT", 0x0008},
    {L"CSIDL_RESOURCES", 0x0038},
    {L"CSIDL_SENDTO", 0x0009},
    {L"CSIDL_STARTMENU", 0x000b},
    {L"CSIDL_STARTUP", 0x0007},
    {L"CSIDL_SYSTEM", 0x0025},
    {L"CSIDL_TEMPLATES", 0x0015},
    {L"CSIDL_WINDOWS", 0x0024},
};

}  // namespace

long ProzessSuchen(Platform& platform, const std::wstring& name, bool kompletterPfad) {
    TProzessListe liste;
    if (!platform.ProzessListeLesen(liste)) return -1;
    // Both sides are converted to capitals before comparing; the searched name needs this only
    // once, ahead of the loop.
    const std::wstring gesucht = common::GrossSchreiben(name);
    for (const TProzessInfo& p : liste)
        if (common::GrossSchreiben(kompletterPfad ? p.ExecutablePath : p.Caption) == gesucht)
            return static_cast<long>(p.id);
    return 0;
}

int ProzessBeenden(Platform& platform, const std::wstring& name, bool kompletterPfad) {
    const long id = ProzessSuchen(platform, name, kompletterPfad);
    if (id < 0) return -1;
    // 0 means that no process matched, so it must not reach ProzessMitIdBeenden as an id.
    if (id == 0) return 0;
    // A process that was found but could not be ended also gives 0, so a caller cannot tell this
    // from no match.
    return platform.ProzessMitIdBeenden(static_cast<unsigned long>(id)) ? 1 : 0;
}

// Unlike the process names, the text must match exactly, letter case included: "CSIDL_APPDATA"
// gives 0x001a, "csidl_appdata" gives -1.
int CsidlAusName(const std::wstring& name) {
    for (const auto& c : kCsidl)
        if (name == c.name) return c.wert;
    return -1;
}

}  // namespace tx::interpreter
