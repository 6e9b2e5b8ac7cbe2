/*
 * Declares the list of pages that BuildMasterScene binds as MenuPages.
 */
#pragma once

#include "menus/sections/MenuPages.h"

namespace plinkary {

MenuPages MenuPageList();

} // namespace plinkary
