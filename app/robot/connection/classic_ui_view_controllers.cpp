/*
 * Three scene components keep the classic route's Connect button shut until a condition is met: a
 * robot picked from a list, or help paged through to its end. The base class turns calls into
 * wired events and the derived ones decide when to raise them; the button itself is not touched
 * here. Picking a robot only stores its name, and the connect click then hands that name to the
 * toy box singleton before raising OnConnect. That help was seen is kept in the preferences, so it
 * outlasts the screen.
 */
#include "app/robot/type_ui/robot_selection_button.h"
#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_view.h"
#include "robot/connection/app_toy_box_singleton.h"
#include "robot/connection/strategies/classic_connection_strategy.h"

namespace _Vune::Scripts::Connection {

using UI::RobotSelectionButton;

// A screen of the classic model's way to a connection, with a Connect button that has to be earned.
class ClassicUiViewController : public Engine::Component {
public:
    static void Describe(Engine::Schema<ClassicUiViewController>& schema) {
        schema.Field("onEnableConnect", &ClassicUiViewController::OnEnableConnect)
            .Field("onDisableConnect", &ClassicUiViewController::OnDisableConnect)
            .Field("onConnect", &ClassicUiViewController::OnConnect)
            .Operation("EnableConnection", &ClassicUiViewController::EnableConnection)
            .Operation("DisableConnection", &ClassicUiViewController::DisableConnection)
            .Operation("OnConnectClicked", &ClassicUiViewController::OnConnectClicked);
    }

    void EnableConnection() { OnEnableConnect.Invoke(); }
    void DisableConnection() { OnDisableConnect.Invoke(); }
    // Virtual, so that a screen can hold the event back; an override has to raise OnConnect
    // itself. Describe registers the pointer to this member, and a call through a pointer to a
    // virtual member reaches the override, so a derived class need not register the operation
    // again.
    virtual void OnConnectClicked() { OnConnect.Invoke(); }

    // Presence alone counts, not the stored text: a key that was set to "False" is found as well.
    static bool CheckPrefsForKey(std::string_view key) { return Engine::Use<Engine::Preferences>().Has(key); }
    static void SetPrefsForKey(std::string_view key, bool value) {
        Engine::Use<Engine::Preferences>().SetString(key, value ? "True" : "False");
    }

    Engine::WiredEvent<> OnEnableConnect;
    Engine::WiredEvent<> OnDisableConnect;
    Engine::WiredEvent<> OnConnect;
};

// Lets the user pick one of the classic robots that the last search found.
class ClassicPairedSelectionUiViewController final : public ClassicUiViewController {
public:
    static void Describe(Engine::Schema<ClassicPairedSelectionUiViewController>& schema) {
        schema.Base<ClassicUiViewController>()
            .Field("buttonPrefab", &ClassicPairedSelectionUiViewController::_buttonPrefab)
            .Field("contentContainer", &ClassicPairedSelectionUiViewController::_contentContainer);
    }

    void OnConnectClicked() override {
        // Empty means that nothing was picked since the last showing, as WhenEnabled clears the
        // name. Returning here keeps OnConnect from being raised with no robot pending.
        if (_selectedToyName.empty()) {
            Engine::Log::Error("[ClassicPairedSelectionUiViewController] Selected toy name is null!");
            return;
        }
        // Handed over first, so that the name is in place for whatever listens to OnConnect.
        ZorvikRam::Connection::AppToyBoxSingleton::Instance()->SetPendingClassicToyNameConnection(_selectedToyName);
        OnConnect.Invoke();
    }

    void OnButtonSelected(const RobotSelectionButton& selected) {
        // The exchange stores the new name and yields the old one, so the button is enabled only
        // on the step from no pick to a pick: "" to "A" raises the event, "A" to "B" just changes
        // the name.
        if (std::exchange(_selectedToyName, selected.RobotName()).empty()) {
            EnableConnection();
        }
        // Goes through all the buttons, so that the earlier pick loses its mark. The match is by
        // identity, so of two robots with the same name only the clicked one is marked.
        for (const auto& button : _buttonInstances) {
            button->SetIsSelected(button == &selected);
        }
    }

private:
    // Afresh at each showing, as a second search may have found other robots.
    void WhenEnabled() override {
        // The exchange empties the member first, so it holds no button that is being destroyed,
        // while the loop runs over the list taken out.
        for (const auto& button : std::exchange(_buttonInstances, {})) {
            button->Owner().Destroy();
        }
        // The old pick went with its button. With the name empty again, the next pick passes the
        // test in OnButtonSelected and enables the connection.
        _selectedToyName.clear();
        DisableConnection();
        for (const std::string& name : ZorvikRam::Connection::ClassicConnectionStrategy::DiscoveredToyNames()) {
            const Engine::Ref button = &Engine::Instantiate(*_buttonPrefab, _contentContainer.Get());
            button->SetRobotName(name);
            // Captures the reference by value, as the loop variable is gone by the time of a
            // click.
            button->Button().Clicked.Subscribe(this, [this, button] { OnButtonSelected(*button); });
            _buttonInstances.push_back(button);
        }
    }

    Engine::Ref<RobotSelectionButton> _buttonPrefab;
    Engine::Ref<Engine::Object> _contentContainer;
    std::vector<Engine::Ref<RobotSelectionButton>> _buttonInstances;
    std::string _selectedToyName;
};

// The names are the stored preference keys.
enum class PairingHelpKeys { PARING_HELP_SEEN_KEY, NO_BOTS_HELP_SEEN_KEY };
// Renaming an enumerator would look up another key, and users who have seen that help would have
// to page through it again.
ENUM_NAMES(PairingHelpKeys, PARING_HELP_SEEN_KEY, NO_BOTS_HELP_SEEN_KEY);

// Pages of help that have to be paged through once, ever, before the user may connect.
class ClassicPairingHelpUiViewController final : public ClassicUiViewController {
public:
    static void Describe(Engine::Schema<ClassicPairingHelpUiViewController>& schema) {
        schema.Base<ClassicUiViewController>()
            .Field("pairingHelpKey", &ClassicPairingHelpUiViewController::_pairingHelpKey)
            .Field("horizontalScroller", &ClassicPairingHelpUiViewController::_horizontalScroller)
            .Field("previousPageKey", &ClassicPairingHelpUiViewController::_previousPageKey)
            .Operation("ScrollPageChanged", &ClassicPairingHelpUiViewController::ScrollPageChanged);
    }

    void ScrollPageChanged(int pageIndex) {
        // May be left unset in the scene, for help without a back key.
        if (_previousPageKey) {
            _previousPageKey->SetActive(pageIndex > 0);
        }
        // Pages count from zero: of 4 pages the last has index 3, and 3 + 1 == 4. Once the help is
        // seen, coming back to the last page neither writes the preference nor raises the event
        // again.
        if (!_helpSeen && pageIndex + 1 == _horizontalScroller->PageCount()) {
            _helpSeen = true;
            SetPrefsForKey(Engine::EnumName(_pairingHelpKey), true);
            EnableConnection();
        }
    }

private:
    void WhenCreated() override {
        _helpSeen = CheckPrefsForKey(Engine::EnumName(_pairingHelpKey));
        // One of the two events is raised either way, so the button does not depend on the state
        // the scene gave it.
        _helpSeen ? EnableConnection() : DisableConnection();
    }

    PairingHelpKeys _pairingHelpKey = PairingHelpKeys::PARING_HELP_SEEN_KEY;
    Engine::Ref<Engine::PageView> _horizontalScroller;
    Engine::Ref<Engine::Object> _previousPageKey;  // Has the back key on all pages but the first.
    bool _helpSeen = false;
};

REGISTER_COMPONENT(ClassicUiViewController);
REGISTER_COMPONENT(ClassicPairedSelectionUiViewController);
REGISTER_COMPONENT(ClassicPairingHelpUiViewController);

}  // namespace _Vune::Scripts::Connection
