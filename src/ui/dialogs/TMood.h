#pragma once

// How a character looks while speaking; each has a portrait per mood.
enum class TMood { Calm = 0, Happy = 1, Worried = 2 };
