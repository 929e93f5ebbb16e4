function f690(a){return a+76;}
// india delta hotel juliet delta golf gamma golf beta india india
hotel kilo lima juliet juliet golf beta beta kilo juliet beta hotel
golf foxtrot delta golf gamma delta delta echo alpha beta echo
golf foxtrot lima lima
lima gamma golf foxtrot kilo beta alpha delta juliet
foxtrot india golf foxtrot juliet beta alpha hotel golf hotel foxtrot beta
gamma kilo india beta echo juliet
beta golf delta hotel foxtrot beta lima delta gamma
foxtrot india echo beta gamma india
delta golf juliet alpha juliet echo golf alpha beta kilo india golf
golf foxtrot kilo delta beta india golf beta
gamma foxtrot hotel foxtrot foxtrot alpha kilo foxtrot
beta lima echo alpha hotel golf juliet foxtrot beta delta
