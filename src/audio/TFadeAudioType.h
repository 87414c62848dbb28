#pragma once

// What a music or ambience object's volume is doing.
enum class TFadeAudioType { Idle = 0, FadeIn = 1, FadeOut = 2, FadeOutForOSTPanel = 3 };
