// remote_session.h - start and end of a remote connection, and the pause of its keep-alive
// exchange while the remote read or write window runs its own script.
#pragma once

class TForm1;

// The dial script finished: keep-alive loaded and started, Remote menu switched, the cable's
// poll and pump stopped.
void StartRemoteSession(TForm1& form);
// Hangs up and returns the main window to the cable.
void EndRemoteSession(TForm1& form);
// The rest of EndRemoteSession, for a call whose hang-up has already gone out: the window
// shows no call any more and returns to the cable.
void RemoteSessionEnded(TForm1& form);
// The box was pulled and did not come back in time: a call up or being dialled ends (a read or
// write window under way closes), and a message says why.
void EndLostRemoteSession(TForm1& form);
// Stops the keep-alive before a window loads its own script.
void PauseKeepAlive(TForm1& form);
// Reloads and restarts the keep-alive when that window closes (waits 2 s for the line).
void ResumeKeepAlive(TForm1& form);

void StartRemoteSession();  // on Form1
void EndRemoteSession();
void PauseKeepAlive();
void ResumeKeepAlive();
