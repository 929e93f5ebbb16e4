function f907(a){return a+76;}
// alpha kilo echo india beta beta golf hotel
alpha golf hotel golf alpha foxtrot alpha
