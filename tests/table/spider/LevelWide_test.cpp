#include "../TableFixture.h"

#include "table/level/LevelWriter.h"
#include "table/mists/s_Mist.h"
#include "table/mists/s_MistCloud.h"
#include "table/mists/s_Mists.h"
#include "table/results/s_Results.h"
#include "table/roots/s_Roots.h"
#include "table/roots/s_Roots_root.h"
#include "table/spider/s_Spider.h"

#include <cmath>

namespace {

SavedVector V(float x = 0, float y = 0, float z = 0)
{
    return {x, y, z};
}

// Three cards apart: the first webbed, the second rooted twice, the third misted; a spider with
// a web, roots with two pieces and one mist with two clouds over them.
s_levelData Obstacles()
{
    s_levelData data = Level(30, {{Card(-5, 0)}, {Card(0, 0)}, {Card(5, 0)}});
    (*data.cards)[0]->at(0).wrapped = true;
    (*data.cards)[1]->at(0).rooted = 2;
    (*data.cards)[2]->at(0).misted = 1;
    data.spider.enabled = true;
    data.spider.position = V(-5, 3.5f);
    data.spider.webs = std::vector<TSavedWeb>{{1, V(-5, 0.5f), V(0, 0, 12), V(1.2f, 1.2f, 1)}};
    data.roots.enabled = true;
    data.roots.roots = std::vector<TSavedRoot>{{0, 1, V(-2, -1), V(0, 0, 5), V(1, 1, 1), 1100},
                                               {1, 2, V(2.5f, -1.2f), V(0, 0, 180), V(0.8f, 0.8f, 1), 1101}};
    data.roots.box2d_offset = V(0, -1);
    data.roots.box2d_size = V(6, 1.5f);
    data.mists.enabled = true;
    TSavedMist mist;
    mist.clouds = std::vector<TSavedMistCloud>{{0, 1, V(5, 0), V(), V(1, 1, 1), 1200},
                                               {2, 2, V(5.5f, 0.6f), V(), V(0.9f, 0.9f, 1), 1201}};
    mist.linkCards = std::vector<TSavedMistLinkCard>{{2, 0}};
    mist.box2d_offset = V(5, 0);
    mist.box2d_size = V(4, 3);
    data.mists.mists = std::vector<TSavedMist>{mist};
    return data;
}

bool Appearing()
{
    return s_Spider::instance->Appearing() || s_Roots::instance->Appearing() || s_Mists::instance->Appearing();
}

} // namespace

TEST_F(LevelTest, TheSpiderRootsAndMistsWriteBackTheRecordTheyWereMadeFrom)
{
    s_levelData data = Obstacles();
    level->LoadFromData(data);
    s_levelData written = LevelWriter::LevelToData(*level);
    // Angles come back through a rotation: 180 may read as -180's twin.
    for (auto& root : *written.roots.roots) root.rotation.z = std::round(root.rotation.z * 1000) / 1000;
    for (auto& web : *written.spider.webs) web.rotation.z = std::round(web.rotation.z * 1000) / 1000;
    EXPECT_EQ(written.spider, data.spider);
    EXPECT_EQ(written.roots, data.roots);
    EXPECT_EQ(written.mists, data.mists);

    // Switched off, nothing is made, whatever the arrays hold.
    data.spider.enabled = data.roots.enabled = data.mists.enabled = false;
    level->LoadFromData(data);
    host.RunFrame();
    EXPECT_FALSE(s_Spider::instance || s_Roots::instance || s_Mists::instance);
}

TEST_F(TableTest, InputStaysOffUntilTheLastLevelWideObstacleHasAppeared)
{
    Play(Obstacles());
    // Each appears in its own time; the first to finish must not give the table back.
    bool oneWaitedForAnother = false;
    for (int k = 0; k < 600 && Appearing(); ++k) {
        EXPECT_FALSE(game->updateInput) << "frame " << k;
        const int appeared = !s_Spider::instance->Appearing() + !s_Roots::instance->Appearing() +
                             !s_Mists::instance->Appearing();
        oneWaitedForAnother |= appeared > 0;
        Frame();
    }
    EXPECT_FALSE(Appearing());
    EXPECT_TRUE(game->updateInput);
    EXPECT_TRUE(oneWaitedForAnother);
    EXPECT_TRUE(GroupCards(0)[0]->webRend->gameObject().activeSelf());
}

TEST_F(TableTest, TheSpiderDropsOnceHoweverOftenItIsAskedTo)
{
    Play(Obstacles());
    s_Spider& spider = *s_Spider::instance;
    // The controller's start-up asks as well as the spider's own first frame.
    s_Spider::ShowSpider();
    int drops = 0;
    bool wasAnimating = false;
    for (int k = 0; k < 600 && Appearing(); ++k) {
        drops += spider.isAnimating && !wasAnimating;
        wasAnimating = spider.isAnimating;
        Frame();
    }
    const platform::Vector3 rest = spider.spiderTr->position();
    EXPECT_EQ(drops, 1);
    EXPECT_NEAR(rest.y, 3.5f, 1e-4f);

    // Asked again once it has landed, it stays where it is and input stays on.
    s_Spider::ShowSpider();
    spider.StartAnimation();
    Frames(30);
    EXPECT_FALSE(spider.isAnimating);
    EXPECT_EQ(spider.spiderTr->position(), rest);
    EXPECT_TRUE(game->updateInput);
}

TEST_F(TableTest, TheLevelsEndKillsTheSpiderRootsAndMists)
{
    Play(Obstacles());
    while (Appearing()) Frame();
    game->sResults->Open(3);
    EXPECT_TRUE(s_Spider::isSpiderAnimNow());
    Frames(200);
    EXPECT_FALSE(s_Spider::instance->gameObject().activeSelf());
    EXPECT_FALSE(s_Spider::isSpiderAnimNow());
    EXPECT_TRUE(s_Roots::instance->GetPieces().empty());
    for (const auto& cloud : s_Mists::instance->mists[0]->sClouds) {
        EXPECT_EQ(cloud->health, 0);
        EXPECT_FALSE(cloud->gameObject().activeSelf());
    }
    // One hold and one layer off every card, the web torn off.
    EXPECT_FALSE(GroupCards(0)[0]->cardInfo.wrapped);
    EXPECT_EQ(GroupCards(1)[0]->cardInfo.rooted, 1);
    EXPECT_EQ(GroupCards(2)[0]->cardInfo.misted, 0);
}
