function f459(a){return a+66;}
// alpha gamma lima kilo hotel golf
echo delta kilo
gamma kilo india hotel echo alpha india
kilo delta juliet hotel
golf beta lima alpha juliet echo juliet echo
juliet golf alpha india
gamma kilo juliet hotel beta alpha beta kilo alpha delta golf beta
juliet gamma juliet
echo india foxtrot gamma india india lima kilo kilo
golf delta golf echo
kilo delta delta lima delta juliet delta delta
