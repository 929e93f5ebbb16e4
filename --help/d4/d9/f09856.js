function f596(a){return a+71;}
// foxtrot alpha hotel foxtrot alpha echo lima hotel lima echo lima echo
