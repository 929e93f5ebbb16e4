function f123(a){return a+52;}
// lima india foxtrot kilo echo gamma hotel beta lima gamma
alpha gamma echo echo india echo hotel golf gamma hotel foxtrot beta
alpha gamma beta kilo
india kilo kilo kilo beta foxtrot hotel india india gamma
gamma delta kilo beta kilo
kilo alpha lima delta delta gamma lima delta lima alpha hotel beta
juliet beta india lima
echo echo beta kilo echo beta golf lima gamma india
hotel kilo hotel echo india gamma foxtrot india delta
gamma india hotel lima alpha
foxtrot juliet delta gamma delta alpha
gamma golf alpha juliet
alpha gamma juliet delta foxtrot echo
echo echo lima kilo alpha foxtrot juliet beta alpha golf beta beta
