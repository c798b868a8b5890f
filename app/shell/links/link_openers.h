#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "robot/link/toys/toy_types.h"

// Components that buttons open addresses with. An address that data gives to an operation stands in for the field.
namespace WebView {

// With `isAgeGated` it does nothing unless the user is of age.
class AgeGatedOpener : public Engine::Component {
public:
    static void Describe(Engine::Schema<AgeGatedOpener>& schema);

protected:
    bool MayOpen() const;

private:
    bool _isAgeGated = false;
};

struct SystemLanguageStringPair {
    static void Describe(Engine::Schema<SystemLanguageStringPair>& schema);

    std::string SystemLanguage;
    std::string StringValue;
};

// Opens a deployed page, in the device's language if there is one, with an address to fall back on.
class OpenNativeWebView final : public AgeGatedOpener {
public:
    static void Describe(Engine::Schema<OpenNativeWebView>& schema);

    void OpenWebView();
    void OpenUrl() { OpenAddress(_url); }
    void OpenAddress(const std::string& url) { Open("", url); }

private:
    void Open(std::string_view relativePath, const std::string& url);

    std::string _realativeHtmlDeployPath;
    std::vector<SystemLanguageStringPair> _languageSpecificRelativeHtmlPathOverrides;
    std::string _url;
};

// Opens an address in the browser, over HTTPS unless it says otherwise.
class OpenWebView final : public AgeGatedOpener {
public:
    static void Describe(Engine::Schema<OpenWebView>& schema);

    void OpenUrl() { OpenAddress(_url); }
    void OpenAddress(const std::string& url);

private:
    std::string _url;
};

// Opens an address in the browser, over HTTP unless it says otherwise, and for any user.
class OpenBrowserAtUrl final : public Engine::Component {
public:
    static void Describe(Engine::Schema<OpenBrowserAtUrl>& schema);

    void OpenUrl() { OpenAddress(_url); }
    void OpenAddress(const std::string& url);

private:
    std::string _url;
};

struct BotTypeUrlPair {
    static void Describe(Engine::Schema<BotTypeUrlPair>& schema);

    Zorvik::Toys::ToyTypes BotType = Zorvik::Toys::ToyTypes::Invalid;
    std::string Url;
};

// Opens the first of its addresses that is for a model which the subclass takes.
class BotUrlOpener : public AgeGatedOpener {
public:
    static void Describe(Engine::Schema<BotUrlOpener>& schema);

    void OpenUrl();

protected:
    virtual bool Takes(Zorvik::Toys::ToyTypes toyType) const = 0;

private:
    std::vector<BotTypeUrlPair> _botUrls;
};

// For the robot that was last connected.
class OpenBotSpecificWebViewBehaviour final : public BotUrlOpener {
    void WhenCreated() override;
    bool Takes(Zorvik::Toys::ToyTypes toyType) const override { return toyType == _lastKnownToyType; }

    Zorvik::Toys::ToyTypes _lastKnownToyType = Zorvik::Toys::ToyTypes::ZorvikVune;
};

// For the model that the user has chosen.
class OpenWebViewForSelectedBotTypeBehaviour final : public BotUrlOpener {
    bool Takes(Zorvik::Toys::ToyTypes toyType) const override;
};

}  // namespace WebView
