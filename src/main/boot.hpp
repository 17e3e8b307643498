#pragma once

namespace nightreap {

/// Plugs the floors' interfaces together and puts the first scene in place. Whoever runs the loop calls it once before
/// the first frame; the game then starts by itself.
void Boot();

}  // namespace nightreap
