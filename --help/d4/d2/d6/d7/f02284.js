function f633(a){return a+1;}
// beta delta golf juliet
beta golf delta lima india lima echo india golf foxtrot
juliet gamma kilo lima kilo lima foxtrot echo kilo golf india delta
beta echo golf kilo beta
lima india foxtrot delta alpha lima echo
juliet alpha gamma golf hotel
lima alpha delta hotel
foxtrot gamma echo alpha lima beta echo alpha golf india juliet
echo juliet delta alpha lima echo india india juliet golf alpha delta
india india gamma golf foxtrot
