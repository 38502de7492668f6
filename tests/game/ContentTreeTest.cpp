// The content linter over the repository's own tree, with every component
// class of the game registered as at boot.
#include <gtest/gtest.h>

#include "engine/assets/ContentValidator.h"
#include "engine/assets/TypeRegistry.h"
#include "game/GameRegistration.h"

namespace {

std::string Lines(const engine::ContentValidator& v) {
    std::string s;
    for (const auto& e : v.Errors()) s += e + "\n";
    return s;
}

TEST(ContentTreeTest, EveryDocumentOfTheRepositoryBuilds) {
    Chaatara::RegisterGameTypes(engine::TypeRegistry::Global());
    engine::ContentValidator v;
    EXPECT_TRUE(v.Run(CHAATARA_SOURCE_DIR "/Assets")) << Lines(v);
    EXPECT_GE(v.DocumentsBuilt(), 4u) << "Boot, Main, Game and OutSide at least";
}

// The built tree beside the binaries also carries the catalogue.
TEST(ContentTreeTest, TheBuiltTreeMatchesItsCatalogue) {
    Chaatara::RegisterGameTypes(engine::TypeRegistry::Global());
    engine::ContentValidator v;
    EXPECT_TRUE(v.Run(CHAATARA_BIN_DIR "/Assets")) << Lines(v);
}

}  // namespace
