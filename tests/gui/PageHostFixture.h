#pragma once
// The booted app with small pages of the test's own, each on its own widget in the scene, for
// checking how the page host and the dialog move between pages.
#include "HeadlessApp.h"
#include "controller/Korvana.h"
#include "gui/GuiPage.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiWindow.h"
#include "planner/wardrobe/GuiPageWardrobe.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

/// A page that answers the frame's questions as the test sets them.
class TestPage : public GuiPage {
public:
    TestPage(QWidget* sceneRoot, const char* name)
        : GuiPage(new QWidget(sceneRoot), EnumPage::None) {
        mObject->setObjectName(name);
        Init();
    }

    QString GetTitleText() override { return mTitle; }
    bool HasTitle() override { return !mTitle.isEmpty(); }
    bool HasHelp() override { return mHasHelp; }
    bool HasFixButton() override { return mHasFixButton; }
    bool IsNotSaveLoad() override { return mIsNotSaveLoad; }

    QString mTitle;
    bool mHasHelp = false;
    bool mHasFixButton = false;
    bool mIsNotSaveLoad = true;
};

class PageHostTest : public ::testing::Test {
protected:
    GuiWindow& Window() const { return mApp.Window(); }
    GuiPage* Wardrobe() const { return GuiPageWardrobe::Instance; }
    GuiPageOkCancel& Dialog() const { return *GuiPageOkCancel::Need(); }
    Korvana& Controller() const { return mApp.Controller(); }
    GuiPage* Current() const { return Window().mCurPage; }

    /// A new page, hidden, owned by the fixture.
    TestPage& NewPage(const char* name) {
        mPages.push_back(std::make_unique<TestPage>(mApp.GetScene().Root(), name));
        return *mPages.back();
    }
    /// Opens `page` over the page shown now, as pages open each other.
    static void Open(GuiPage& page) { GuiWindow::Instance->SelectPage(&page); }

    static bool Shown(const QWidget* widget) { return widget && !widget->isHidden(); }
    static bool Shown(const GuiPage& page) { return page.mIsSelected && Shown(page.mObject); }

    HeadlessApp mApp;
    std::vector<std::unique_ptr<TestPage>> mPages;
};
