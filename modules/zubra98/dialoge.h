#pragma once

#include <optional>
#include <string>
#include <vector>

// The dialogs of the transmission module stand-in (Qt, modal). Texts are UTF-8.
namespace standin {

struct Steuernummer {
    std::string nummer;
    std::string finanzamt;
};

std::optional<Steuernummer> SteuernummerDialog();
// A country from the embedded list.
std::optional<std::string> LandDialog(const std::string& titel);
// One line of free text.
std::optional<std::string> TextDialog(const std::string& titel, const std::string& frage);

// The German names of the countries the country dialog offers, sorted.
const std::vector<std::string>& Laender();

} // namespace standin
