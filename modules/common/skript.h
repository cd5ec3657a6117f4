#pragma once

#include <map>
#include <optional>
#include <string>

// Test script of the stand-ins. The environment variable KALVENTORIANUM_MODULE_SCRIPT names a
// UTF-8 file of "Schluessel=Wert" lines ("#" starts a comment line). While it is set, no stand-in
// opens a window. Keys are the entry point names:
//   VarnekDialog=<code>          VarnekDialog.1= .2= .3=  texts for the three buffers
//   VarnekDAOCheck=<code>        VarnekErrorMessage.text=<description>
//   REKON2001=<code>             REKON2001.text=<result text>   (REKON2000 likewise)
//   Protokoll=<path>             every call appends one line describing itself to that file
//   Festhalten.<n>=<from>|<to>   every call of REKON2001 and REKON2000 copies the file <from> as it
//                                is then to <to> (and removes <to> when there is no such file), so
//                                that a test sees what lay on the disk while the library ran
// Texts know the escapes \n, \t, \\ and \xNN (a byte in Windows-1252).
namespace standin {

inline constexpr const char* kSkriptVariable = "KALVENTORIANUM_MODULE_SCRIPT";

class Skript {
public:
    // Reads the script the environment names (at every call: tests rewrite it between calls).
    static Skript Laden();

    bool Aktiv() const { return aktiv_; }
    bool Lesbar() const { return lesbar_; }

    // The code of a key: nothing when the key is missing, kSkriptFehler when it is no number.
    std::optional<int> Code(const std::string& schluessel) const;
    // The text of a key as Windows-1252 bytes, escapes resolved; nothing when it is missing.
    std::optional<std::string> Text(const std::string& schluessel) const;

    // Appends a line (UTF-8) to the log file the script names, if any.
    void Protokollieren(const std::string& zeile) const;
    // Copies the files the script names to hold ("Festhalten.<n>").
    void Festhalten() const;

private:
    bool aktiv_ = false;
    bool lesbar_ = true;
    std::map<std::string, std::string> werte_;
};

// Resolves the escapes of a script text (the input is UTF-8, the result Windows-1252 bytes).
std::string Entschluesseln(const std::string& utf8);

} // namespace standin
