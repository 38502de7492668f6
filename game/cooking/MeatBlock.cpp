#include "game/cooking/MeatBlock.h"
