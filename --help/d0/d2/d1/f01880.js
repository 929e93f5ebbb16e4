function f5(a){return a+25;}
// juliet gamma delta beta kilo alpha juliet alpha golf lima echo
lima lima lima beta delta golf kilo foxtrot
juliet foxtrot echo hotel hotel foxtrot india india delta juliet hotel india
beta kilo echo echo echo
delta hotel alpha alpha lima beta alpha
alpha hotel kilo india alpha
gamma foxtrot beta delta beta golf
alpha beta echo golf delta hotel golf lima gamma alpha kilo
beta kilo foxtrot delta india alpha lima foxtrot foxtrot
india golf juliet gamma gamma
beta hotel hotel lima alpha india golf golf hotel beta echo
juliet beta juliet lima gamma golf delta juliet delta gamma golf india
gamma golf kilo india delta golf
delta kilo india alpha lima gamma
gamma delta lima juliet
echo india foxtrot lima alpha beta foxtrot hotel juliet delta
