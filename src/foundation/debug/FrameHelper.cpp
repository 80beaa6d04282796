/*
 * Measures the frame rate on a node that outlives scene changes and writes the lowest, the highest
 * and the current or average rate to the screen log. Calling Init again keeps the node and starts
 * the averaging over.
 */
#include "foundation/debug/FrameHelper.h"

#include <numeric>

#include "foundation/debug/ScreenLogPrinter.h"

namespace Quillfen::Util {

namespace {

constexpr float ClearedMinFPS = 300.0f;

}  // namespace

class FrameHelper::Meter final : public Component {
public:
    void AverageOver(int frames) {
        _avgFpsList.assign(std::max(frames, 0), 0.0f);
        _avgIndex = 0;
        ValidAvgFPS = false;
    }

private:
    void Update() override {
        // A frame without elapsed time would divide by zero.
        if (Time::UnscaledDelta() <= 0.0f) {
            return;
        }
        FPS = 1.0f / Time::UnscaledDelta();
        MaxFPS = std::max(MaxFPS, FPS);
        MinFPS = std::min(MinFPS, FPS);
        const bool averages = !_avgFpsList.empty();
        if (averages) {
            Average();
        }
        _printer.Log.clear();
        fmt::format_to(std::back_inserter(_printer.Log), "MIN: {:.1f},  MAX: {:.1f},  {}: {:.1f}", MinFPS, MaxFPS,
                       averages ? "AVG" : "FPS", averages ? AvgFPS : FPS);
    }

    void Average() {
        _avgFpsList[_avgIndex] = FPS;
        _avgIndex = (_avgIndex + 1) % _avgFpsList.size();
        AvgFPS = std::reduce(_avgFpsList.begin(), _avgFpsList.end()) / static_cast<float>(_avgFpsList.size());
        // The list starts as zeros, so the average is too low until it has been filled once. With
        // 60 entries that is the 60th measured frame, when the index returns to 0.
        if (_avgIndex == 0 && !ValidAvgFPS) {
            Clear();  // The first frames are no measure of the game.
            ValidAvgFPS = true;
            OldAvgFPS = AvgFPS;
        }
        // Compared with the last reported average, not the last frame's, so a slow drift from 60
        // by way of 59.5 to 59 is still reported.
        if (ValidAvgFPS && std::abs(OldAvgFPS - AvgFPS) >= 1.0f) {
            OldAvgFPS = AvgFPS;
            OnChangeFrameAction(AvgFPS);
        }
    }

    IPrinterHandler& _printer = ScreenLogPrinter::Instance().GetPrinterHandler("FPS");
    std::vector<float> _avgFpsList;
    std::size_t _avgIndex = 0;
};

void FrameHelper::Init(bool useAvg, int avgCount) {
    if (!_comp) {
        Node& node = Node::Create("[FrameHelper]");
        node.KeepAcrossScenes();
        _comp = node.Add<Meter>();
    }
    _comp->AverageOver(useAvg ? avgCount : 0);
}

void FrameHelper::Clear() {
    FPS = 0.0f;
    MaxFPS = 0.0f;
    MinFPS = ClearedMinFPS;
}

}  // namespace Quillfen::Util
