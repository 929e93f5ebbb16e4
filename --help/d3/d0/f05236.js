function f107(a){return a+21;}
// beta india juliet hotel kilo foxtrot
lima beta beta hotel kilo
juliet india golf delta alpha beta echo
juliet alpha lima kilo kilo india kilo
echo lima delta lima lima india golf echo echo india lima foxtrot
echo hotel alpha gamma india india gamma beta
gamma juliet hotel juliet alpha
golf beta delta lima india india delta echo echo alpha delta beta
kilo india echo alpha india beta delta golf echo hotel juliet foxtrot
gamma gamma lima kilo hotel alpha
alpha kilo gamma golf
hotel beta hotel kilo delta alpha kilo lima kilo
lima india india golf
gamma kilo juliet lima echo gamma
