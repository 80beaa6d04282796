/*
 * Draws a camera into a square bitmap and hands it to a PNG writer, using two functions that the
 * host puts into a shared `Darkroom`. The arguments are checked before the camera or the disk is
 * touched.
 */
#include "foundation/debug/ScreenShotUtil.h"

#include "foundation/math/TextureScaleUtil.h"

namespace Quillfen::Util::ScreenShotUtil {

namespace {

/// Smaller pictures go through the bilinear filter, which softens their edges.
constexpr int SharpSize = 1024;

// Returns the first problem found, or an empty text if there is none.
std::string_view FindProblem(std::string_view folder, std::string_view fileName, const Camera* camera, int size) {
    if (folder.empty()) {
        return "폴더 경로가 정상적이지 않습니다.";
    }
    if (fileName.empty()) {
        return "파일 이름이 지정되지 않았습니다.";
    }
    if (camera == nullptr) {
        return "카메라가 지정되지 않았습니다.";
    }
    if (size <= 0) {
        return "The size must be positive.";
    }
    return GetDarkroom().render ? "" : "There is no graphics device.";
}

}  // namespace

// Returned by reference, so that the host can fill in the one shared instance.
Darkroom& GetDarkroom() {
    static Darkroom darkroom;
    return darkroom;
}

void SaveScene(std::string_view folder, std::string_view fileName, Camera* camera, int outputSize) {
    if (const std::string_view problem = FindProblem(folder, fileName, camera, outputSize); !problem.empty()) {
        Log::Error("[ScreenShotUtil.SaveScene] {}", problem);
        return;
    }
    // The name "shot" becomes "shot.png" in the folder.
    std::filesystem::path file = std::filesystem::path(folder) / fileName;
    if (fileName.find(".png") == std::string_view::npos) {
        file += ".png";
    }
    if (!camera->Target()) {
        camera->SetTarget(Texture::MakeTarget(outputSize, outputSize));
    }
    try {
        std::filesystem::create_directories(folder);
        Bitmap image(outputSize, outputSize);
        image.Paste(GetDarkroom().render(*camera), 0, 0);
        // A size of 512 is filtered, and 1024 is not.
        if (outputSize < SharpSize) {
            TextureScaleUtil::ChangeScale(image, outputSize, outputSize);
        }
        GetDarkroom().savePng(std::move(image), file);
        Log::Info("<color=#00ff55>화면 저장을 완료했습니다.</color>\n{}", file.string());
    } catch (const std::exception&) {
        Log::CurrentException("[ScreenShotUtil.SaveScene]");
    }
    // Reached after a caught exception too, but not after a failed check, which leaves the camera
    // as it was.
    camera->SetTarget(nullptr);
}

}  // namespace Quillfen::Util::ScreenShotUtil
