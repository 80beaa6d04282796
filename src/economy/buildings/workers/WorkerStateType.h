#pragma once

#include <boost/describe/enum.hpp>

namespace Zentoria::ForBuilding {

/// A worker's round, in its order.
enum class WorkerStateType { Idle, MoveTaskArea, FindObject, MoveToObject, Task, MoveHome, StoreToWarehouse };
BOOST_DESCRIBE_ENUM(WorkerStateType, Idle, MoveTaskArea, FindObject, MoveToObject, Task, MoveHome, StoreToWarehouse)

}  // namespace Zentoria::ForBuilding
