/*
 * Reads one goal from its record, where the reward is either the text "free wonder" or an amount.
 */
#include "logic/models/GoalModel.h"

#include "logic/utils/StringUtil.h"
#include "platform/core/Numbers.h"

namespace logic {

GoalModel::GoalModel(const Json& record)
    : id(toInt(member(record, "id"))),
      type(toText(member(record, "type"))),
      copy(toText(member(record, "copy"))),
      count(truncateToInt(StringUtil::commaValueToNumber(member(record, "count")))),
      help_copy(toText(member(record, "help_copy"))) {
    // For a free wonder the amount stays 0; otherwise the type stays REWARD_TYPE_LUCK.
    if (member(record, "reward") == "free wonder") {
        rewardType = REWARD_TYPE_ITEM;
    } else {
        reward = StringUtil::commaValueToNumber(member(record, "reward"));
    }
}

}  // namespace logic
