/*
 * Sets up a pump-servicing exercise as a sequence of jobs and passes the learner's confirmation on
 * to the job that waits for it. A handler on the model's job-start event remembers the confirm job
 * and the latest instruction text. Grabbing the button and pressing Return both end in Confirm,
 * which answers the remembered job. The same English instruction strings serve as keys of the
 * translation table built at the end.
 */
#include "apps/common/TrainingFlow.hpp"

#include "platform/xr/Input.hpp"
#include "simulation/kernel/InfoJob.hpp"
#include "training/runtime/DocentraConfiguration.hpp"
#include "training/runtime/InstructionJSON.hpp"

namespace Zyvo::FrontEnd {

using Simulator::Engine::ConfirmJob;
using Simulator::Engine::IJob;
using Simulator::Engine::InfoJob;

void PumpServiceTraining::AddTrainingJobs() {
    const auto& main = MainJob();
    AddInstructionJob("Grab the wrench", main);
    AddGrabJob(main, "Wrench", "Wrench");
    AddInstructionJob("Put the wrench in its holder", main);
    AddInteractJob(main, "WrenchHolder", "SNAPPED", true);
    AddInstructionJob("Pull the valve lever up", main);
    AddInteractJob(main, "ValveLever", "UP", true);
    AddInstructionJob("Look at the pressure gauge", main);
    AddLookatJob(main, "PressureGauge", "PressureGauge");
    AddInstructionJob("Press the green button to confirm", main);
    AddStartHighlightJob(main, "ConfirmButton");
    // Sits between the start and stop highlight jobs, so the button's highlight spans the wait for
    // the answer.
    main->AddJob(std::make_shared<ConfirmJob>("ConfirmButton", "The pump is serviced"));
    AddStopHighlightJob(main, "ConfirmButton");

    // The handler captures this and is registered under this as its owner. The casts pick out the
    // two kinds of job it cares about; other jobs leave both fields as they were.
    Model()->OnJobStarted.Add(this, "pump service", [this](auto&, const std::shared_ptr<IJob>& job) {
        if (auto confirm = std::dynamic_pointer_cast<ConfirmJob>(job)) _pendingConfirm = confirm;
        if (auto info = std::dynamic_pointer_cast<InfoJob>(job)) {
            const auto& table = Training::DocentraConfiguration::_InstructionJSON;
            // Without a loaded table the untranslated message is kept, so the instruction still
            // reads in English.
            _lastInstruction = table ? table->GetTranslatedValue(info->Message()) : info->Message();
        }
    });
}

void PumpServiceTraining::Start() {
    // With no button assigned the subscription is skipped, and Return in Update remains as the way
    // to confirm.
    if (auto* button = _confirmButton.Get())
        button->OnObjectGrab.Add(this, "confirm", [this](auto*, auto&) { Confirm(); });
}

void PumpServiceTraining::Update() {
    Training::JobHandlerBase::Update();
    if (Platform::Xr::Input::GetKeyDown(Platform::Xr::KeyCode::Return)) Confirm();
}

void PumpServiceTraining::OnDestroy() {
    // The grab handler captures this, so it has to be gone from the button before this component
    // is.
    if (auto* button = _confirmButton.Get()) button->OnObjectGrab.RemoveAll(this);
    Training::JobHandlerBase::OnDestroy();
}

void PumpServiceTraining::Confirm() {
    if (!_pendingConfirm) return;
    // The field is given up before the job is confirmed and is not touched afterwards, so a
    // confirm job that starts during the call stays stored.
    std::shared_ptr<Simulator::Engine::ConfirmJob> job = std::move(_pendingConfirm);
    job->Confirm(true);
}

const std::string& TrainingTranslations() {
    // Built once, on the first call; later calls return a reference to the same string.
    static const std::string table = [] {
        struct Entry {
            const char* key;
            const char* german;
        };
        const Entry entries[] = {
            {"Pump service", "Pumpenwartung"},
            {"We have started the training!", "Das Training hat begonnen!"},
            {"Grab the wrench", "Nimm den Schraubenschlüssel"},
            {"Put the wrench in its holder", "Lege den Schraubenschlüssel in seine Halterung"},
            {"Pull the valve lever up", "Zieh den Ventilhebel nach oben"},
            {"Look at the pressure gauge", "Sieh auf das Manometer"},
            {"Press the green button to confirm", "Drück zur Bestätigung den grünen Knopf"},
            {"Finished the training!", "Training abgeschlossen!"},
        };
        Training::InstructionJSON json;
        for (const auto& [name, code] : {std::pair{"English", "en"}, std::pair{"Deutsch", "de"}}) {
            auto language = std::make_shared<Training::LanguageInfo>();
            language->_Name = name;
            language->_LanguageISOCode = code;
            json._Languages.push_back(language);
        }
        for (const Entry& entry : entries) {
            auto data = std::make_shared<Training::InstructionData>();
            data->_Key = entry.key;
            data->_DefaultText = entry.key;
            // The language names here must match the _Name values set above, and the key must
            // match the wording passed to AddInstructionJob exactly.
            data->_Translations = {{"English", entry.key}, {"Deutsch", entry.german}};
            json._DataList.push_back(data);
        }
        return json.ToJson();
    }();
    return table;
}

}  // namespace Zyvo::FrontEnd
