function f91(a){return a+31;}
// foxtrot foxtrot kilo kilo foxtrot alpha kilo hotel alpha gamma lima beta
delta golf delta golf
golf alpha gamma india alpha
kilo golf india lima echo kilo beta beta
alpha alpha alpha golf india beta kilo india foxtrot
beta juliet golf india golf hotel echo hotel golf gamma
