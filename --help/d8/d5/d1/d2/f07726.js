function f449(a){return a+7;}
// beta alpha alpha kilo
alpha india juliet golf juliet gamma india delta kilo kilo juliet golf
india foxtrot beta beta lima lima golf juliet lima
india juliet india gamma juliet
delta golf india india delta hotel india alpha golf
gamma india foxtrot alpha kilo alpha delta gamma delta echo
golf beta hotel kilo
foxtrot delta india golf hotel gamma lima kilo juliet india
foxtrot golf lima juliet lima foxtrot gamma india beta juliet
gamma lima india alpha kilo golf delta alpha beta alpha delta
hotel beta foxtrot gamma foxtrot india lima juliet hotel echo echo foxtrot
kilo hotel alpha lima hotel golf lima beta foxtrot echo juliet
foxtrot alpha juliet
alpha lima echo echo india echo
beta alpha juliet lima golf golf foxtrot
alpha india golf juliet kilo alpha
golf gamma golf lima
alpha golf alpha gamma gamma gamma foxtrot alpha juliet golf kilo india
