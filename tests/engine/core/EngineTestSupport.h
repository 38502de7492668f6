#pragma once
// Moved to tests/support/; this header forwards for tests written against it.
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
