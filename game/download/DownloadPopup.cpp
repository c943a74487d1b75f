#include "download/DownloadPopup.h"

#include <algorithm>
#include <filesystem>

#include "app/GameConfig.h"
#include "app/StoreKeys.h"
#include "bridge/HostBridge.h"
#include "data/UserInfo.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "net/StageFiles.h"
#include "ui/ImageManager.h"
#include "ui/PopupBuilder.h"
#include "ui/SpriteButton.h"
#include "ui/TextBox.h"

namespace fs = std::filesystem;

namespace {

constexpr char FRAME[] = "images/common/frame/frame_brown.png";
constexpr char PANEL[] = "images/common/cbg/cbg_brown.png";
constexpr char CHARACTER[] = "images/common/character/normal.png";
constexpr char YELLOW_BUTTON[] = "images/common/btn/btn_yellow.png";
constexpr char CLOSE_BUTTON[] = "images/common/btn/btn_x.png";
constexpr char DOWNLOAD_ICON[] = "images/popup/common/download.png";
constexpr char WIFI_ICON[] = "images/popup/common/wifi.png";
constexpr char BAR_BACKGROUND[] = "images/popup/common/loading_barbg.png";
constexpr char BAR[] = "images/popup/common/loading_bar.png";
constexpr char FALLBACK_VERSION[] = "0001";
const engine::Rect FRAME_INSETS{40.f, 40.f, 20.f, 20.f};
const engine::Rect PANEL_INSETS{20.f, 20.f, 60.f, 60.f};
const engine::Rect BUTTON_INSETS{50.f, 33.f, 126.f, 0.f};
constexpr float BAR_Y = -149.f;

}  // namespace

engine::RefPtr<DownloadPopup> DownloadPopup::create(int stage, bool flag) {
    return engine::createWith(&DownloadPopup::initWithParams, stage, flag);
}

bool DownloadPopup::initWithParams(int forStage, bool withFlag) {
    if (!BasePopup::init(0, false, TWEEN_FROM_TOP, 0.4f, false, engine::Size{})) {
        return false;
    }
    stage = forStage;
    flag = withFlag;
    engine::Node* c = getContent();
    PopupBuilder::addNineSlice(c, FRAME, FRAME_INSETS, 565.f, 416.f, 0.f, 1.f, 0);
    PopupBuilder::addNineSlice(c, PANEL, PANEL_INSETS, 497.f, 142.f, 0.f, 49.f, 1);
    PopupBuilder::addText(c, 480, 50, "popup_sans_002", 45, "popup_title_download", 0.f, 163.f, 2);

    auto clip = engine::ClippingNode::create(
        PopupBuilder::nineSlice(PANEL, PANEL_INSETS, 497.f, 166.f).get());
    if (clip) {
        if (engine::Node* stencil = clip->getStencil()) {
            stencil->setPosition(0.f, 63.f);
        }
        PopupBuilder::addPicture(clip, CHARACTER, -80.f, 53.f, 0, 181.f, 154.f);
        addContent(clip, 0.f, 0.f, false, 2);
    }

    contentNode = engine::Node::create();
    addContent(contentNode, 0.f, 0.f, false, 3);
    contentNode->setTag(TAG_CONTENT);

    if (SpriteButton* download = PopupBuilder::addTextButton(
            c, YELLOW_BUTTON, BUTTON_INSETS, 226.f, 66.f, "btn_sans_001", 35,
            "common_button_download", 0.f, BAR_Y, [this] { onStartDownload(); }, 4)) {
        download->setTag(TAG_DOWNLOAD_BUTTON);
    }
    if (SpriteButton* close = PopupBuilder::addPictureButton(
            c, CLOSE_BUTTON, 269.f, 195.f, [this] { onCloseHandler(); }, 4)) {
        close->setTag(TAG_CLOSE_BUTTON);
    }
    createDownload();
    return true;
}

void DownloadPopup::showMessage(View kind, const std::string& code, const std::string& icon) {
    view = kind;
    contentNode->removeAllChildren();
    bar = nullptr;
    barBackground = nullptr;
    if (TextBox* message =
            PopupBuilder::addText(contentNode, 480, 88, "popup_arial_011", 24, code, 0.f, -68.f)) {
        message->setTag(TAG_MESSAGE);
    }
    if (engine::Node* picture = PopupBuilder::addPicture(contentNode, icon, 81.f, 48.f)) {
        picture->setTag(TAG_ICON);
    }
}

void DownloadPopup::showButtons(bool shown) {
    for (int tag : {TAG_DOWNLOAD_BUTTON, TAG_CLOSE_BUTTON}) {
        visibleTag(tag, shown);
    }
    setClosableByBackKey(shown);
}

void DownloadPopup::createDownload() {
    showMessage(View::Download, "popup_msg_download", DOWNLOAD_ICON);
}

void DownloadPopup::createInternetConnect() {
    showMessage(View::InternetConnect, "popup_msg_check_connect", WIFI_ICON);
    showButtons(true);
}

void DownloadPopup::createDownloadFailed() {
    showMessage(View::Failed, "popup_msg_download_failed", DOWNLOAD_ICON);
    showButtons(true);
}

std::string DownloadPopup::packUrl(const std::string& baseUrl, const std::string& version,
                                   int episode) {
    return baseUrl + "mobile/" + version + "/" + StageFiles::episodeCode(episode) + ".zip";
}

std::string DownloadPopup::versionFileUrl(const std::string& baseUrl, const std::string& version) {
    return baseUrl + "mobile/" + version + "/version.txt";
}

std::string DownloadPopup::packsFolder(const std::string& writablePath) {
    return writablePath + "episode/";
}

std::optional<std::string> DownloadPopup::storageFolder(const std::string& writablePath,
                                                        const std::string& version) {
    if (writablePath.empty() || !GameConfig::isResourceVersion(version)) {
        return std::nullopt;
    }
    const std::string packs = packsFolder(writablePath);
    std::error_code ec;
    // Links and dots resolved, so the test holds for the folder the downloader will touch.
    const fs::path realPacks = fs::weakly_canonical(fs::path(packs).parent_path(), ec);
    if (ec) {
        return std::nullopt;
    }
    const fs::path realFolder = fs::weakly_canonical(fs::path(packs) / version, ec);
    if (ec) {
        return std::nullopt;
    }
    const fs::path relative = realFolder.lexically_relative(realPacks);
    if (relative.empty() || *relative.begin() == ".." || *relative.begin() == ".") {
        return std::nullopt;
    }
    const std::string folder = packs + version + "/";
    return folder;
}

void DownloadPopup::onStartDownload() {
    if (!checkInternetConnected()) {
        createInternetConnect();
        return;
    }
    createDownload();
    const int episode = UserInfo::getInstance()->getCurrentEpisode();
    if (!GameConfig::isResourceVersion(GameConfig::m_ResourceVersion)) {
        GameConfig::m_ResourceVersion = FALLBACK_VERSION;
    }
    const std::string version = GameConfig::m_ResourceVersion;
    const std::optional<std::string> folder =
        storageFolder(engine::FileUtils::getInstance()->getWritablePath(), version);
    if (!folder) {
        createDownloadFailed();
        return;
    }
    // The downloader replaces the folder's content only once the new pack is unpacked whole,
    // so a failed download leaves the pack already there in place.
    downloader = engine::AssetPackDownloader::create(
        packUrl(GameConfig::m_ContentUrl, version, episode),
        versionFileUrl(GameConfig::m_ContentUrl, version), *folder,
        [this](int code) { onErrorCallback(code); },
        [this](int percent) { onProgressCallback(percent); }, [this] { onSuccessCallback(); });
    if (!downloader) {
        createDownloadFailed();
        return;
    }
    downloader->forgetVersion();
    downloader->checkUpdate();
    showButtons(false);
    view = View::Downloading;

    barBackground = ImageManager::getSprite(BAR_BACKGROUND);
    bar = ImageManager::getSprite(BAR);
    if (barBackground && bar) {
        barBackground->setPosition(0.f, BAR_Y);
        barBackground->setTag(TAG_BAR_BACKGROUND);
        contentNode->addChild(barBackground, 0);
        bar->setAnchorPoint({0.f, 0.5f});
        bar->setPosition(-barBackground->getContentSize().width / 2.f, BAR_Y);
        bar->setTag(TAG_BAR);
        contentNode->addChild(bar, 1);
        barRect = engine::Rect(0.f, 0.f, 0.f, 0.f);
        bar->setTextureRect(barRect);
    }
}

void DownloadPopup::onCloseHandler() {
    onClose();
}

void DownloadPopup::onProgressCallback(int percent) {
    if (percent < 0 || !bar || !barBackground) {
        return;
    }
    const engine::Size full = barBackground->getContentSize();
    barRect = engine::Rect(
        0.f, 0.f, static_cast<float>(std::min(percent, 100)) / 100.f * full.width, full.height);
    bar->setTextureRect(barRect);
}

void DownloadPopup::onErrorCallback(int code) {
    if (code == engine::AssetPackDownloader::NETWORK) {
        createInternetConnect();
    } else if (code == engine::AssetPackDownloader::UNCOMPRESS) {
        createDownloadFailed();
    } else {
        onClose();
    }
}

void DownloadPopup::onSuccessCallback() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(KEY_RESOURCE_VERSION, GameConfig::getResourceVersion());
    store->flush();
    Result r;
    r.value = stage;
    r.extra = flag ? 1 : 0;
    r.flag = true;
    setResult(r);
    onClose();
}

SpriteButton* DownloadPopup::getDownloadButton() const {
    return dynamic_cast<SpriteButton*>(getContentByTag(TAG_DOWNLOAD_BUTTON));
}

SpriteButton* DownloadPopup::getCloseButton() const {
    return dynamic_cast<SpriteButton*>(getContentByTag(TAG_CLOSE_BUTTON));
}

TextBox* DownloadPopup::getMessage() const {
    return contentNode ? dynamic_cast<TextBox*>(contentNode->getChildByTag(TAG_MESSAGE)) : nullptr;
}
