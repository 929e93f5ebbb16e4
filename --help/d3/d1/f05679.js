function f164(a){return a+38;}
// alpha foxtrot foxtrot echo hotel gamma foxtrot beta golf gamma golf
india golf foxtrot lima delta gamma lima india juliet kilo echo hotel
alpha hotel gamma juliet
lima echo foxtrot lima beta gamma alpha
kilo foxtrot gamma juliet lima kilo
india hotel india echo gamma golf juliet alpha beta golf alpha
gamma delta golf golf india kilo
alpha gamma alpha lima kilo golf golf delta alpha echo
alpha india hotel alpha echo gamma golf
beta foxtrot juliet alpha india delta hotel
india kilo delta kilo
hotel juliet kilo foxtrot beta
delta lima beta
