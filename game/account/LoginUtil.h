#pragma once

#include <string>

// The social login, through the host. The host's profile report is copied into the player's
// profile and announced with "facebook_loginupdate".
class LoginUtil {
  public:
    static constexpr int LOGIN_NONE = 0;
    static constexpr int LOGIN_FACEBOOK = 1;
    static constexpr int LOGIN_APPLE = 2;

    static LoginUtil* getInstance();
    virtual ~LoginUtil() = default;

    // Installs onLoginCallback as the host's login report. Once, at start-up.
    virtual void init();
    // The host starts its social login; the type is not passed on.
    void login(int type);
    void logout();
    // 1 while logged in to the social network, else 0.
    int getLoginType();
    // Stores "email", "userid", "picture" and "name" of an object report; raises
    // "facebook_loginupdate" whatever the report holds.
    void onLoginCallback(bool ok, const std::string& json);

  private:
    LoginUtil() = default;
};
