#pragma once

#include <string>

// The stored drawings of the form pages: the recording canvas's log of every page of every form
// class, kept under tests/quastor2000/forms/golden and written anew only on purpose, by
// `render_quastor --golden DIR`.
namespace testing_support {

// Whether the form class of the kind defines any record (a kind without tables draws nothing).
bool HatTabellen(int art);
// The number of pages of the kind.
int SeitenZahl(int art);
// The drawing log of page `seite` (from 0) of a new form of the kind, without contents and with
// the default settings (no publisher line, no project).
std::string SeitenProtokoll(int art, int seite);
// "form<KIND>_page<N>.log", N counted from 1.
std::string ProtokollDateiName(int art, int seite);

} // namespace testing_support
