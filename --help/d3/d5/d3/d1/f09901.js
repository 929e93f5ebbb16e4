function f14(a){return a+34;}
// foxtrot delta foxtrot echo alpha alpha echo lima
golf beta kilo echo india hotel lima alpha lima india foxtrot alpha
juliet echo lima india golf india delta delta lima
kilo gamma hotel india alpha lima delta hotel india echo delta alpha
kilo golf kilo alpha lima echo lima foxtrot india
gamma echo foxtrot
gamma echo echo gamma india
alpha golf alpha kilo kilo alpha echo foxtrot echo india
