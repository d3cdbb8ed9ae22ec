// The kinds that travel between the game and the host: advertisement networks, the purpose of
// a rewarded video and of a share.
#pragma once

/// Network of a banner or an interstitial, as drawn from the remote weights.
enum class VKADType { Network0 = 0, Network1 = 1, Network2 = 2 };
/// Network of a rewarded video.
enum class VKADTypeForVideo { Network0 = 0, Network1 = 1, Network2 = 2 };

enum class VKVideoType { Continue = 0, Coins = 1, Character = 2, UnlockGame = 3 };
enum class VKShareType { None = 0, Role = 1, Game = 2 };

/// The first three networks are the ones the host knows.
constexpr int kNetworkCount = 3;
