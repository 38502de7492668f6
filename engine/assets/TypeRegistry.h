#pragma once
// Moved to engine/reflect/; this header forwards for code written against it.
#include "engine/reflect/TypeRegistry.h"
