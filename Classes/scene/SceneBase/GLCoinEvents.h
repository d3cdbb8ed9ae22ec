// The notification that the player's coin total changed; a collected coin sends it with
// itself as the sender.
#pragma once

inline constexpr const char* kCoinChangedEvent = "EVENT_COIN_CHANGED";
