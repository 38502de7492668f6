#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/UISubView.h"
#include "framework/ui/UIView.h"

namespace engine {
class FieldVisitor;
class Node;
namespace BackgroundWork {
class Job;
}
}  // namespace engine

namespace Chaatara::Game {

// One attachment slot of the feedback form: an "add" sign when empty, the
// picture's thumbnail with a "delete" sign when it holds one.
class ComDocumentItem : public Orlenta::UISubView {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::RawImage> _target;
    engine::Ref<engine::Image> _imgAdd;
    engine::Ref<engine::Image> _imgDel;
    engine::Ref<engine::Image> _imgFrame;
    int Index = 0;
    std::function<void(int)> onClick;

    void OnAddListener() override;
    void OnRemoveListener() override;
    // Shows the picture at `filePath` (decoded on a worker thread into a
    // thumbnail), or the empty slot for an empty path. A picture still
    // loading for an earlier call is dropped.
    void Show(const std::string& filePath);
    void Describe(engine::FieldVisitor& v);

private:
    std::shared_ptr<engine::BackgroundWork::Job> _loading;
};

// The feedback form: the player's address, the question and up to four
// pictures, sent through the feedback mailer. What is typed and attached
// lives in the mailer's record, so it stays across closing and reopening.
class FeedbackView : public Orlenta::UIView {
public:
    engine::Ref<engine::Button> _btnClose;
    engine::Ref<engine::InputField> _inputEmail, _inputQuestion;
    engine::Ref<engine::Node> _comDoc;
    engine::Ref<engine::Button> _btnSend;
    std::vector<engine::Ref<ComDocumentItem>> _documentItems;
    // The line that tells the player what happened (not set up, no send left,
    // sending, sent, failed).
    engine::Ref<engine::Label> _txtMessage;
    // "Sends left today: N".
    engine::Ref<engine::Label> _txtSendsLeft;

    void OnLoad() override;
    void OnOpen(const std::any& userData) override;
    void OnAddListener() override;
    void OnRemoveListener() override;
    void OnClose() override;
    void OnLanguageChange() override;
    void CloseSelf() override;

    void ShowMail();
    void SendMail();
    void OnSendOver(bool success);
    void OnEnterQuestion(const std::string& question);
    void OnEnterEmail(const std::string& email);
    void OnClickDocument(int index);
    void OnClickSend();

    void Describe(engine::FieldVisitor& v);

private:
    // Shows the localized text of `key` on the message line ("" clears it).
    void ShowMessage(const std::string& key);
    void RefreshSendButton();
    std::string _messageKey;
};

}  // namespace Chaatara::Game
