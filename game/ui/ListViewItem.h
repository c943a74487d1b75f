#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

// One row of a ListScrollView, numbered by its tag (1..count). Its content may wait for
// onInit(), which the list calls the first time the row comes into view.
class ListViewItem : public engine::Node {
  public:
    static engine::RefPtr<ListViewItem> create();
    std::string getClassName() const override { return "ListViewItem"; }

    // Builds the row's content; marks it built.
    virtual void onInit() { inited = true; }
    virtual bool isSelect() const { return false; }
    virtual void onSelect(bool) {}
    bool isInited() const { return inited; }

    // Tells every list that this row was tapped ("check_list_item" with the row's tag).
    void onCheckHandler();

    ListViewItem() = default;

  protected:
    bool inited = false;
};
