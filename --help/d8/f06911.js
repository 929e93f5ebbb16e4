function f686(a){return a+7;}
// foxtrot alpha golf beta beta india
