#pragma once

#include <string>

// Field ids of the wife's form copies carry the person digits 5 to 8 in memory and 1 to 4 in
// project files and towards the outside modules.
namespace kalvo {

// "5".."8" at the start becomes "1".."4"; any other id stays as it is.
std::string ErmittleExterneFeldId(const std::string& id);

// "1".."4" at the start becomes "5".."8"; any other id stays as it is.
std::string ErmittleInterneFeldId(const std::string& id);

// The wife's form kinds (4, 6, 9, 12), whose ids are converted in files.
bool IstEhefrauFormular(int formular);

} // namespace kalvo
