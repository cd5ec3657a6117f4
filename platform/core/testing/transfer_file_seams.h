#pragma once

// What the claim of "pit.vox" lets a test change, read by the claim itself; a test sets it only
// through the switch of transfer_file_test_switches.h.
namespace platform::seams {

// The pause between the two looks at a file that may be a leftover: a few milliseconds, or, while
// a test's hook is set, the hook (which may change the file meanwhile) and no pause.
void betweenLeftoverLooks();

} // namespace platform::seams
