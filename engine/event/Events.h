#pragma once

// Every event type.
#include "engine/event/Event.h"
#include "engine/event/EventCustom.h"
#include "engine/event/EventKeyboard.h"
#include "engine/event/EventTouch.h"
