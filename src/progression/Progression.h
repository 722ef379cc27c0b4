#pragma once

namespace gb {

class Engine;

// Registers the store, sign-in and achievement windows with an engine, keeps a Purchaser across scene loads
// and, when no time service host is set, starts the local one (on loopback) for the sign-in.
class Progression {
public:
    static void registerStoreContent(Engine& engine);
};

}  // namespace gb
