#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widgets.h"
#include "framework/ui/UISubView.h"
#include "framework/ui/UIView.h"

namespace engine {
class FieldVisitor;
namespace BackgroundWork {
class Job;
}
}  // namespace engine

namespace Chaatara::Game {

// What the picker is opened with: called with the chosen file's path; not
// called when the player closes the picker without choosing.
struct ImagePickRequest {
    std::function<void(const std::string& path)> onPicked;
};

// One cell of the picker: a picture's thumbnail and file name.
class ComPictureItem : public Orlenta::UISubView {
public:
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::RawImage> _thumb;
    engine::Ref<engine::Label> _txtName;

    // Shows the picture at `path`, or hides the cell for an empty path.
    void Show(const std::string& path);
    const std::string& Path() const { return _path; }
    void OnRemoveListener() override;
    void Describe(engine::FieldVisitor& v);

private:
    std::string _path;
    std::shared_ptr<engine::BackgroundWork::Job> _loading;
};

// The desktop's picture chooser: the JPEG and PNG files of the user's
// pictures folder as thumbnails, a page at a time. A file that is not a
// readable JPEG or PNG, or is too large, is refused with a message.
class ImagePickerWindow : public Orlenta::UIView {
public:
    engine::Ref<engine::Button> _btnClose, _btnPrev, _btnNext;
    std::vector<engine::Ref<ComPictureItem>> _items;
    engine::Ref<engine::Label> _txtMessage;
    engine::Ref<engine::Label> _txtPage;

    void OnLoad() override;
    void OnOpen(const std::any& userData) override;
    void OnClose() override;
    void OnLanguageChange() override;
    void CloseSelf() override;
    void OnClickItem(size_t cell);
    void ShowPage(int page);
    void Describe(engine::FieldVisitor& v);

private:
    void ShowMessage(const std::string& key, const std::vector<std::string>& args = {});
    std::vector<std::string> _files;
    std::string _folder;
    int _page = 0;
    ImagePickRequest _request;
    std::string _messageKey;
    std::vector<std::string> _messageArgs;
};

}  // namespace Chaatara::Game
