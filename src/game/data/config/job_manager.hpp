#pragma once

#include "engine/core/single.hpp"
#include "game/data/table.hpp"

namespace nightreap {

struct JobVO {
    int id = 0;
    std::string name;
    std::string detail;
};

/// The six jobs.
class JobManager : public engine::Single<JobManager> {
public:
    JobManager();

    Shared<JobVO> GetJobVOById(int jobId) const;
    /// Empty for an unknown job.
    std::string GetJobNameById(int jobId) const;

private:
    RecordList<JobVO> _jobList;
};

}  // namespace nightreap
