function f465(a){return a+7;}
// hotel golf kilo alpha kilo gamma
lima kilo gamma kilo lima echo india foxtrot
delta gamma foxtrot golf beta juliet foxtrot golf delta gamma lima juliet
delta delta lima foxtrot foxtrot echo
foxtrot kilo golf gamma
beta delta gamma lima kilo gamma beta beta gamma india lima
gamma juliet india foxtrot echo hotel alpha delta beta golf kilo
beta echo echo
hotel golf echo golf kilo
hotel juliet juliet india echo juliet kilo
beta foxtrot alpha golf beta foxtrot delta echo golf gamma
