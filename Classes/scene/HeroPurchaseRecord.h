// The store's side of buying a hero. The coins fall in steps while the coins fly, but those
// steps stay in memory next to a record of the purchase; the final price and the unlock
// become durable together in one flush. Should anything else flush the store half-way, the
// record goes with the half-spent coins, and the next launch settles it: the player always
// ends with the hero and the price paid once, or with neither.
#pragma once

class HeroPurchaseRecord {
public:
    /// Records the purchase; nothing is flushed.
    static void begin(int heroId, int coinsBefore);
    /// Takes one step of the price from the coins, in memory.
    static void pay(int amount);
    /// The price paid once, the record cleared and the hero unlocked, durable together.
    static void complete(int heroId, int coinsBefore, int price);
    /// At launch: completes a purchase that a stopped process left recorded.
    static void settleInterrupted();

    static constexpr const char* kHeroKey = "hero_purchase_hero";
    static constexpr const char* kCoinsKey = "hero_purchase_coins";
};
