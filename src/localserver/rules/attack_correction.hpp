#pragma once

namespace nightreap::localserver {

/// Lowers every "attack" attribute that would lift the player above the maximum of their level. Once it has run to its
/// end, a marker table keeps it from running again.
void CorrectAttackOnce();

}  // namespace nightreap::localserver
