#include "game/cooking/Vegetable.h"

// Vegetable has no behaviour beyond DragIngredient's; this unit keeps the
// one-class-per-file layout of the kitchen's ingredient kinds.
