#include "core/F.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/io/Log.h"
#include "platform/io/Process.h"

using platform::Vector2;
using platform::Vector3;

namespace {

struct BezierWeights {
    float a, b, c;
};

BezierWeights Weights(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1 - t;
    return {u * u, 2 * t * u, t * t};
}

} // namespace

Vector2 F::AS_BezierCurve(Vector2 A, Vector2 B, Vector2 C, float t)
{
    const auto w = Weights(t);
    return {w.a * A.x + w.b * B.x + w.c * C.x, w.a * A.y + w.b * B.y + w.c * C.y};
}

Vector3 F::AS_BezierCurve(Vector3 A, Vector3 B, Vector3 C, float t)
{
    const Vector2 p = AS_BezierCurve(Vector2(A), Vector2(B), Vector2(C), t);
    return {p.x, p.y, C.z};
}

float F::TranslatePointToInterval(float value, TLineF prev, TLineF next)
{
    const auto usable = [](TLineF l) { return l.A >= 0 && l.A < l.B; };
    if (!usable(prev) || !usable(next)) return value;
    return next.A + (value - prev.A) * (next.B - next.A) / (prev.B - prev.A);
}

bool F::OpenFolderInWinExplorer(const std::string& path)
{
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        platform::Log::Error("cannot create folder '" + path + "': " + ec.message());
        return false;
    }
    if (auto started = platform::Process::OpenWithDesktop(path); !started) {
        platform::Log::Error("cannot open folder '" + path + "': " + started.ErrorMessage());
        return false;
    }
    return true;
}
