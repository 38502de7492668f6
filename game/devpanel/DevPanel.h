#pragma once
// The developer panel exists in debug builds only: a release build has no
// developer code and makes no developer object.
namespace Chaatara::Game {

#ifdef NDEBUG
inline void InstallDevPanel() {}
#else
// Makes the developer canvas (root node "GMCanvas"), kept across scene
// changes; once.
void InstallDevPanel();
#endif

}  // namespace Chaatara::Game
