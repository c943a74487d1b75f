#pragma once

#include <functional>
#include <memory>
#include <string>

#include "bridge/HostChannel.h"

// Every call the game makes into its host application. Each looks up the host's static
// method on HOST_CLASS; when the host has none, a text query gives "", a yes/no query false
// and a command does nothing. Call on the game-loop thread.

inline constexpr char HOST_CLASS[] = "com/marrowlake/rivalsquare/twinpicturehunting/AppActivity";

// The channel every call goes through; none means every call is neutral. Set before start-up.
void setHostChannel(std::shared_ptr<HostChannel> channel);
std::shared_ptr<HostChannel> getHostChannel();

// Report slots, filled once by the init calls below and never cleared.
using AdsCallback =
    std::function<void(const std::string& placement, int state, bool flag1, bool flag2)>;
using SignInCallback = std::function<void(bool signedIn)>;
using FacebookCallback = std::function<void(bool ok, const std::string& json)>;
using InappCallback = std::function<void(int code, const std::string& json)>;

extern AdsCallback m_CurrentCallback;
extern SignInCallback m_SignInCallback;
extern FacebookCallback m_FacebookCallback;
extern InappCallback m_InappCallback;

// Device and app.
bool checkInternetConnected();
std::string getAppVersion();
std::string getUniqueIdentifier();
std::string getUserAgent();
std::string getCountry();
std::string getLocalLanguage();
std::string getStore();

// The string cipher.
std::string encryptstr(const std::string& key, const std::string& text);
std::string decryptstr(const std::string& key, const std::string& text);

// Review, mail, browser, sharing.
void requestReview();
void openReviewPage();
void sendSupportMail(const std::string& text);
void openURL(const std::string& url);
void sharedInvite(const std::string& text);
void sharedImageAndURL(const std::string& text, const std::string& imageUrl);
void facebookShareDialog(const std::string& url);
void playVibration(int kind);

// Analytics and crash reports.
void FIRAppEvent(int n);
void fbEventPlayCount();
void fbEventStage(int stage);
void fbEventBuyHint(int n);
void fbEventBuyLife(int n);
void setCrashlyics(const std::string& userId, int stage);

// Advertising.
void initAds(AdsCallback callback);
bool isAvailableAds(const std::string& placement);
void cacheVideoAds(const std::string& placement);
void playVideoAds(const std::string& placement);

// Game-services sign-in.
void initGameCenter(SignInCallback callback);
void gpsSignin();
bool gpsIsSignedIn();
std::string getUserPlayerID();

// Social login.
void initLogin(FacebookCallback callback);
void loginCall(int type);
void logoutCall();
int getLoginTypeCall();

// Store purchases.
void initInapp(InappCallback callback);
void buyInapp(const std::string& productId);

// Answers of this platform that need no host call.
bool isAppleLogin();
bool isDisplayRequestReview();

// The host's four reports. Booleans arrive as the host's integers and count as true exactly
// when they equal 1. A report whose slot is still empty is dropped. The host must call these
// on the game-loop thread.
void onHostAdsReport(const std::string& placement, int state, int flag1, int flag2);
void onHostSignInReport(int signedIn);
void onHostPurchaseReport(int code, const std::string& json);
void onHostLoginReport(int ok, const std::string& json);
