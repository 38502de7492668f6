#include "framework/FrameworkRegistration.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/GameBoot.h"
#include "framework/SoundManager.h"

namespace Orlenta {

void RegisterFrameworkTypes(engine::TypeRegistry& r) {
    r.Add<GameBoot>("GameBoot", [](GameBoot& b, engine::FieldVisitor& v) {
        v.Field("Debug", b.Debug);
        v.Field("targetFrameRate", b.targetFrameRate);
        v.Field("logOutputFile", b.logOutputFile);
        v.Field("logLevel", b.logLevel);
    });
    r.Add<SoundManager>();
}

}  // namespace Orlenta
