#pragma once
#include <any>
#include <memory>
#include <vector>

namespace Orlenta {

// The data a scroll list shows: any list of elements, each held as an
// object (std::any). Lists are shared, never copied by the scroll lists; a
// null list is no list.
//
//   std::vector<TaskItemData> tasks = ...;
//   _taskList->UpdateList(MakeScrollData(tasks));
//   // in the item: if (auto* task = std::any_cast<TaskItemData>(&data)) ...
using ScrollDataList = std::vector<std::any>;
using ScrollDataListPtr = std::shared_ptr<const ScrollDataList>;

template <class T>
ScrollDataListPtr MakeScrollData(const std::vector<T>& items) {
    auto list = std::make_shared<ScrollDataList>();
    list->reserve(items.size());
    for (const T& item : items) list->emplace_back(item);
    return list;
}

// The number of elements of a list (0 for none).
inline int ScrollDataCount(const ScrollDataListPtr& list) {
    return list ? static_cast<int>(list->size()) : 0;
}

}  // namespace Orlenta
