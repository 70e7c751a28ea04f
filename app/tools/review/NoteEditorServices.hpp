#pragma once

#include <string>
#include <vector>

namespace Zyvo::Tools {

// What filing a note reads of the note-text sub-menu (`IssueTextSubMenu`).
class INoteTextEditor {
public:
    virtual ~INoteTextEditor() = default;
    virtual std::string Text() const = 0;
    virtual void CleanUp() = 0;
};

// What filing a note reads of an attachment list (`IssueAttachmentsList`): the chosen images as indexes into
// the tools manager's photos (or view thumbnails), in order of choice.
class INoteAttachments {
public:
    virtual ~INoteAttachments() = default;
    virtual const std::vector<int>& SelectedAttachmentsIndexes() const = 0;
    virtual bool HasAttachments() const { return !SelectedAttachmentsIndexes().empty(); }
    virtual void CleanUp() = 0;
};

}  // namespace Zyvo::Tools
