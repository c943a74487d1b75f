#pragma once

#include <optional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/network/AssetPackDownloader.h"
#include "ui/BasePopup.h"

namespace engine {
class Sprite;
}
class SpriteButton;
class TextBox;

// Asks the player to download the current city's picture pack, fetches it with a progress
// bar and records the version now on the device. Closing after a success hands back the
// stage it was opened for (value), its flag (extra) and flag = true.
class DownloadPopup : public BasePopup {
  public:
    static constexpr int TAG_DOWNLOAD_BUTTON = 1;
    static constexpr int TAG_CLOSE_BUTTON = 2;
    static constexpr int TAG_CONTENT = 3;
    static constexpr int TAG_MESSAGE = 4;
    static constexpr int TAG_ICON = 5;
    static constexpr int TAG_BAR_BACKGROUND = 6;
    static constexpr int TAG_BAR = 7;

    // The message views.
    enum class View { Download, InternetConnect, Failed, Downloading };

    static engine::RefPtr<DownloadPopup> create(int stage, bool flag);
    bool initWithParams(int stage, bool flag);
    std::string getClassName() const override { return "DownloadPopup"; }

    void onStartDownload();
    void onCloseHandler();
    void createDownload();
    void createInternetConnect();
    // A pack that was refused or could not be unpacked: the player is told and may retry.
    void createDownloadFailed();
    void onSuccessCallback();
    void onProgressCallback(int percent);
    void onErrorCallback(int code);

    View getView() const { return view; }
    SpriteButton* getDownloadButton() const;
    SpriteButton* getCloseButton() const;
    TextBox* getMessage() const;
    engine::Sprite* getBar() const { return bar.get(); }
    const engine::Rect& getBarRect() const { return barRect; }
    engine::AssetPackDownloader* getDownloader() const { return downloader.get(); }

    // --- addresses -------------------------------------------------------------------------
    // "<base>mobile/<version>/<episode code>.zip" and "<base>mobile/<version>/version.txt".
    static std::string packUrl(const std::string& baseUrl, const std::string& version, int episode);
    static std::string versionFileUrl(const std::string& baseUrl, const std::string& version);
    // "<writable>episode/", the folder every downloaded pack lives under.
    static std::string packsFolder(const std::string& writablePath);
    // "<writable>episode/<version>/" when the version is four decimal digits and the folder
    // lies strictly under the packs' folder once resolved; empty otherwise. The downloader
    // replaces what this folder holds, so nothing else may be handed to it.
    static std::optional<std::string> storageFolder(const std::string& writablePath,
                                                    const std::string& version);

    DownloadPopup() = default;

  private:
    void showMessage(View kind, const std::string& code, const std::string& icon);
    void showButtons(bool shown);

    int stage = 0;
    bool flag = false;
    View view = View::Download;
    engine::RefPtr<engine::Node> contentNode;
    engine::RefPtr<engine::Sprite> barBackground;
    engine::RefPtr<engine::Sprite> bar;
    engine::Rect barRect;
    engine::RefPtr<engine::AssetPackDownloader> downloader;
};
