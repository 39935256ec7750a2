#pragma once
// The signals a host sends a run. An interrupt, a termination or a hang-up
// does not end the process where it stands: it is noted, and the run ends
// as a cancelled one (the reading stops, the error file is written, the
// temporary files are removed). A write past the file-size limit fails with
// EFBIG instead of ending the process, so it takes the failure path of the
// step that wrote.
namespace orv::signals {

// Installs the handlers for SIGINT, SIGTERM and SIGHUP and ignores
// SIGXFSZ, for the whole process. Called once, at the start of the program.
void install();

// True once one of the stop signals has arrived (never reset).
bool stopRequested();

// For tests in one process: notes a stop as a signal would, or forgets it.
void requestStop();
void resetStop();

}  // namespace orv::signals
