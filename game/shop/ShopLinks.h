#pragma once

// Hands the purchase flow, the ads and the gem shop to the screens that reach them through
// slots of their own (the stage popups). Once, at start-up.
class ShopLinks {
  public:
    static void install();
};
