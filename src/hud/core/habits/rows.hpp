#pragma once

#include "engine/ui/fwd.hpp"
#include "engine/ui/touch/listener.hpp"
#include "engine/vocabulary.hpp"

// Lists are rebuilt, never updated. `content` is the node that holds the rows, usually with a table on it.
namespace nightreap {

/// Appends a row made from the UI template of that name; the table lays it out at the end of the frame. Rows inside
/// a scroll view drag it by themselves. Throws when the template is missing.
Node& AddRow(ui::AnyNode content, const std::string& templateName, ui::ClickHandler onClick = {});
void ClearRows(ui::AnyNode content);
/// Lays the rows out at once.
void LayOutRows(ui::AnyNode content);

/// Replaces all rows by one for each record, handed to `fill(row, record)`.
template <class Records, class Fill>
void RebuildRows(ui::AnyNode content, const std::string& templateName, const Records& records, Fill fill,
                 const ui::ClickHandler& onClick = {}) {
    ClearRows(content);
    for (const auto& record : records) fill(AddRow(content, templateName, onClick), record);
    LayOutRows(content);
}

/// The number that a row or slot is named after.
int IdInName(ui::AnyNode row);
/// The instance id in the "labID" label of an item row.
int ItemIdOfRow(ui::AnyNode row);

/// The picked row of a list, which shows its "selectbg".
class RowSelection {
public:
    /// The highlight fades in, while the last one goes in `fadeOutSeconds`.
    void Pick(ui::AnyNode row, float fadeOutSeconds = 0);
    Ref<Node> picked() const { return picked_; }

private:
    Ref<Node> picked_;
};

}  // namespace nightreap
