function f556(a){return a+21;}
// delta hotel beta foxtrot golf kilo lima india echo india
lima gamma india
kilo kilo kilo
hotel lima beta lima india lima beta juliet kilo
beta hotel kilo gamma
gamma echo golf juliet foxtrot delta foxtrot gamma kilo delta delta echo
foxtrot lima foxtrot echo golf hotel hotel echo beta hotel
golf gamma gamma kilo hotel lima lima alpha golf
echo golf alpha juliet golf alpha india alpha lima india echo
kilo golf beta foxtrot delta lima
alpha lima hotel juliet juliet juliet juliet kilo india india india foxtrot
lima echo golf alpha delta echo india echo
