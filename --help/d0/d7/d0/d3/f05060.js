function f564(a){return a+18;}
// hotel golf delta echo
delta foxtrot lima echo foxtrot gamma hotel
beta beta lima lima
beta alpha lima delta kilo lima alpha beta alpha golf beta echo
alpha hotel alpha hotel
gamma foxtrot kilo gamma echo juliet
hotel india india beta golf delta lima
