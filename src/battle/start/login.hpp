#pragma once

// What the title and the role room both do to sign the player in.
namespace nightreap {

/// Asks to log in with the known account on the chosen server.
void SendLogin();
/// The login's reply has brought the player's record.
void BeginPlaying();

}  // namespace nightreap
