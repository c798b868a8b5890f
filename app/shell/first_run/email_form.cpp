#include "app/services/submit_email.h"
#include "engine/core/text.h"
#include "engine/ui/input_field.h"

namespace ZorvikVune::AppStart {

// Hands what is typed in a field to the submitter, and says so if it is no address that can be sent.
class EmailForm final : public Engine::Component {
public:
    static void Describe(Engine::Schema<EmailForm>& schema) {
        schema.Field("field", &EmailForm::_field)
            .Field("submitter", &EmailForm::_submitter)
            .Field("onRefused", &EmailForm::_onRefused)
            .Operation("Submit", &EmailForm::Submit);
    }

    void Submit() {
        const std::string address(Engine::Trim(_field->GetText()));
        if (Platform::SubmitEmail::IsValidAddress(address)) {
            _submitter->SubmitEmailAddress(address);
        } else {
            _onRefused.Invoke();
        }
    }

private:
    Engine::Ref<Engine::InputField> _field;
    Engine::Ref<Platform::SubmitEmail> _submitter;
    Engine::WiredEvent<> _onRefused;
};

REGISTER_COMPONENT(EmailForm);

}  // namespace ZorvikVune::AppStart
